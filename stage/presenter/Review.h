#pragma once
// Review: the rate-the-app popup. Its window hangs from the top centre of its parent, 350 units down,
// whatever the lift placed it at; the positive button opens the app's store page and closes, the negative
// one closes.

#include "engine/ui/Button.h"
#include "stage/presenter/UIBase.h"

namespace tessel::app::action::presenter {

class Review : public UIBase {
  TESSEL_COMPONENT(Review, UIBase)

 public:
  // Distance of the window's anchor point below the top centre, in canvas units.
  static constexpr float WindowTop = 350.0f;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> _BtnPositive;
  engine::Ref<engine::Button> _BtnNegative;
};

}  // namespace tessel::app::action::presenter
