#include "stage/event/EventTriggerExit.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventTriggerExit::Start() {
  _Latch.Clear();
  rx::OnTriggerExit2DAsObservable(this)
      .Subscribe([this](engine::Collider2D* other) {
        _Latch.Fire(other->gameObject(), _Tag, Once, [this] { SceneObjectExtension::SendEvent(_Target); });
      })
      .AddTo(this);
}

void EventTriggerExit::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Tag", _Tag);
  visitor.Field("_Target", _Target);
  visitor.Field("Once", Once);
}

TESSEL_REGISTER(EventTriggerExit)

}  // namespace tessel::app::action::event
