#include "stage/event/EventCollisionEnter.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventCollisionEnter::Start() {
  _Latch.Clear();
  rx::OnCollisionEnter2DAsObservable(this)
      .Subscribe([this](engine::Collision2D* other) {
        _Latch.Fire(other->gameObject(), _Tag, Once, [this] { SceneObjectExtension::SendEvent(_Target); });
      })
      .AddTo(this);
}

void EventCollisionEnter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Tag", _Tag);
  visitor.Field("_Target", _Target);
  visitor.Field("Once", Once);
}

TESSEL_REGISTER(EventCollisionEnter)

}  // namespace tessel::app::action::event
