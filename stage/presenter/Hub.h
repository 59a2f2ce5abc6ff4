#pragma once
// Hub: the stage HUD's behaviour, on the object tagged "Canvas/Hud". On its first frame it hides the home
// and retry buttons during a challenge run (shows them otherwise) and draws both above their siblings.

#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace tessel::app::scene {
class Stage;
}

namespace tessel::app::action::presenter {

class Hub : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Hub, engine::MonoBehaviour)

 public:
  // The saved coins; setting does not save.
  int Coin() const;
  void SetCoin(int coin) const;
  // Does nothing.
  void OpenHintPanel(scene::Stage*) {}

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> _StarBar;  // not read
  engine::Ref<engine::Button> _BtnHome;      // carries the scene change home
  engine::Ref<engine::Button> _BtnRetry;     // carries a SceneReload
  int _ClickCount = 0;                       // not read
};

}  // namespace tessel::app::action::presenter
