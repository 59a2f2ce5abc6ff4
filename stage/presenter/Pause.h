#pragma once
// Pause: an in-stage popup without behaviour of its own; nothing opens it.

#include "engine/ui/Button.h"
#include "stage/presenter/UIBase.h"

namespace tessel::app::action::presenter {

class Pause : public UIBase {
  TESSEL_COMPONENT(Pause, UIBase)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> _BtnOpen;  // not read
  engine::Ref<engine::Button> _BtnHint;  // not read
};

}  // namespace tessel::app::action::presenter
