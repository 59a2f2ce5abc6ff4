/*
 * Deactivates a tagged object on trigger contact, with SensorLatch deciding whether a contact
 * acts.
 */
#include "stage/event/EventTriggerHidden.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"

namespace tessel::app::action::event {

void EventTriggerHidden::Start() {
  // Without a collider on this object nothing is subscribed.
  if (!GetComponent<engine::Collider2D>()) return;
  _Latch.Clear();
  // The stream is picked once, so changing _Type after Start has no effect.
  auto contacts = _Type == Type::Enter ? rx::OnTriggerEnter2DAsObservable(this) : rx::OnTriggerExit2DAsObservable(this);
  contacts
      .Subscribe([this](engine::Collider2D* other) {
        engine::GameObject* object = other->gameObject();
        _Latch.Fire(object, _Tag, Once, [object] { object->SetActive(false); });
      })
      .AddTo(this);
}

void EventTriggerHidden::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Tag", _Tag);
  visitor.Field("Once", Once);
  visitor.Field("_Type", _Type);
}

TESSEL_REGISTER(EventTriggerHidden)

}  // namespace tessel::app::action::event
