#pragma once
// StageSelectItem: one tile of a stage list. Its owner instantiates it from the cell template and calls Set
// before the cell starts; on its first frame the cell reads its stage's save record once and shows the
// number (its position + 1), the lock or the clear mark, the level's background, the special frame on every
// fifth tile (grey when locked), the video icon of a locked stage that may be entered by a rewarded video,
// and the collected star coins. A tap (one per 0.1 s) plays the decide sound and enters the stage, after a
// rewarded video for a video cell; the install's first video entry asks for confirmation first. A video
// entry never releases the stage.

#include "core/StageLevel.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace tessel::app::presenter {

class StageSelectItem : public engine::MonoBehaviour {
  TESSEL_COMPONENT(StageSelectItem, engine::MonoBehaviour)

 public:
  using Level = scene::StageLevel;
  // The list of video-enterable stage numbers that an owner shares among all its cells.
  using VideoIndexes = std::shared_ptr<const std::vector<int>>;

  // Stored setting: 0 until the install's first stage entered by video, then 1.
  static constexpr const char* kVideoEnterUnlockLevelFlag = "VideoEnterUnlockLevelFlag";
  // Placement of the rewarded video that opens a locked stage.
  static constexpr const char* kVideoPlacement = "RewardEnterLockedLevel";

  // Position in the list (0-based), stage number (0..499), level and the owner's shared video list.
  void Set(int index, int stageNo, Level level, VideoIndexes videoIndexes);
  // True exactly when `isLocked` and the video list holds this cell's stage.
  bool IsCanEnterWithVideo(bool isLocked) const;

  int Index() const { return _Index; }
  int StageNo() const { return _StageNo; }
  Level GetLevel() const { return _Level; }

  // Builds the look and the tap handling from the save record.
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // Backgrounds, two per level: 0-1 EASY (and DEBUG), 2-3 NORMAL, 4-5 HARD, 6-7 NIGHTMARE.
  std::vector<const engine::Sprite*> SpritePattern;
  engine::Ref<engine::Image> _Bg;
  engine::Ref<engine::Button> _Button;
  engine::Ref<engine::Text> _Text;
  engine::Ref<engine::Text> _TextNum;     // carried by the template; unused
  engine::Ref<engine::Text> _TextShadow;  // optional here, required by StageSelectItemNew
  engine::Ref<engine::GameObject> _Clear;
  engine::Ref<engine::GameObject> _Lock;
  engine::Ref<engine::GameObject> StarLayout;          // carried by the template; unused
  std::vector<engine::Ref<engine::Image>> _StarImage;  // one slot per star-coin kind, in kind order
  const engine::Sprite* _StarSprite = nullptr;
  engine::Ref<engine::Image> _videoSprite;
  engine::Ref<engine::Image> _specialSprite;
  const engine::Sprite* _specialBgGray = nullptr;
  const engine::Sprite* _specialBgNormal = nullptr;
  // Every how many cells the special frame shows.
  int specialLevelShowNum = 5;
  // Text key of the first video entry's confirmation.
  std::string video2UnlockKey = "video2unlockKey";

 protected:
  // The shadow number by lock state; this cell leaves it alone.
  virtual void ShowShadow(bool /*isLocked*/) {}

 private:
  void OnTap();
  void Enter() const;

  Level _Level = Level::EASY;
  VideoIndexes _VideoIndexes = std::make_shared<const std::vector<int>>();
  int _Index = 0;
  int _StageNo = 0;
  bool _IsLocked = true;
};

}  // namespace tessel::app::presenter
