#include "stage/event/EventTriggerEnter.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventTriggerEnter::Start() {
  if (!GetComponent<engine::Collider2D>()) return;
  _Latch.Clear();
  rx::OnTriggerEnter2DAsObservable(this)
      .Subscribe([this](engine::Collider2D* other) {
        _Latch.Fire(other->gameObject(), _Tag, Once, [this] { SceneObjectExtension::SendEvent(_Target); });
      })
      .AddTo(this);
}

void EventTriggerEnter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Tag", _Tag);
  visitor.Field("_Target", _Target);
  visitor.Field("Once", Once);
}

TESSEL_REGISTER(EventTriggerEnter)

}  // namespace tessel::app::action::event
