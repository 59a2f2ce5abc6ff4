/*
 * Polls the held flag that the pointer handlers set, from an update subscription made in Start,
 * and invokes the call list while it is true.
 */
#include "stage/action/ButtonEx.h"

#include "rx/Triggers.h"

namespace tessel::app::action {

void ButtonEx::Start() {
  button_ = GetComponent<engine::Button>();
  if (!button_) {
    engine::Log::Errorf("ButtonEx on {}: no button", gameObject()->Name());
    return;
  }
  rx::UpdateAsObservable(this)
      .Subscribe([this] {
        // Locking the button leaves the flag set, so calls resume after unlocking if the finger
        // stayed on.
        if (_IsOn && button_ && button_->Enabled() && button_->IsInteractable()) onClick.Invoke();
      })
      .AddTo(this);
}

void ButtonEx::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("onClick", onClick);
  visitor.Field("_IsOn", _IsOn);
}

TESSEL_REGISTER(ButtonEx)

}  // namespace tessel::app::action
