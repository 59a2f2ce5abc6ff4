#pragma once
// ButtonController: keeps the button on its object interactable exactly while the stage's control lock
// is off. It follows the lock within one frame and undoes any other change on the next frame.

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace tessel::app::scene {
class Stage;
}

namespace tessel::app::action {

class ButtonController : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ButtonController, engine::MonoBehaviour)

 public:
  // Takes the button of this object and the stage controller (on the object tagged "Stage").
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Button> button_;
  engine::Ref<scene::Stage> stage_;
};

}  // namespace tessel::app::action
