#pragma once
// AllCrossCom: the home screen's cross-promotion panel. On its first frame the online switch
// "selectCross_new" shows ("on") or hides ("off") it; shown, it fills its three or four icons from the
// online rows (icon name, store link, impression tracker, click tracker), sends their impression trackers
// (the fourth slot's first) and reports one impression. Too few rows or a short row hide the panel; a
// parameter that is not JSON is logged and leaves it as it stands.

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

#include <array>
#include <string_view>

namespace engine {
class Image;
}

class AllCrossCom : public engine::MonoBehaviour {
  TESSEL_COMPONENT(AllCrossCom, engine::MonoBehaviour)

 public:
  // The icon names the panel knows, each with its sprite field; an unknown name gets the first one's sprite.
  static constexpr std::array<std::string_view, 8> kIconNames{"skelvane", "brinmoor", "tallowick", "quorrel",
                                                              "fenmarch", "dunholt",  "ashgrove",  "wyncrest"};

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // The icon of a promoted app's name.
  const engine::Sprite* SpriteByIconName(std::string_view iconName) const;

  // The icons, each carrying a PLCrossItem; the fourth may be missing.
  engine::Ref<engine::Image> firstCross;
  engine::Ref<engine::Image> secondCross;
  engine::Ref<engine::Image> thirdCross;
  engine::Ref<engine::Image> forthCross;

  // One sprite per entry of kIconNames, in that order.
  const engine::Sprite* skelvaneSprite = nullptr;
  const engine::Sprite* brinmoorSprite = nullptr;
  const engine::Sprite* tallowickSprite = nullptr;
  const engine::Sprite* quorrelSprite = nullptr;
  const engine::Sprite* fenmarchSprite = nullptr;
  const engine::Sprite* dunholtSprite = nullptr;
  const engine::Sprite* ashgroveSprite = nullptr;
  const engine::Sprite* wyncrestSprite = nullptr;

 private:
  // Fills the icons and reports them; false when the rows do not fit the slots.
  bool Fill();
};
