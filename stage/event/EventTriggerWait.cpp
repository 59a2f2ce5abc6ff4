/*
 * Times how long a tagged object stays in a trigger, then sends the targets. Entering picks a body
 * to keep awake and restarts the count, each stay step adds to it, and leaving lets the body
 * sleep. _IsCompleted blocks further sends until an exit clears it.
 */
#include "stage/event/EventTriggerWait.h"

#include "engine/physics/Physics.h"
#include "rx/Triggers.h"
#include "stage/SceneObjectExtension.h"

namespace tessel::app::action::event {

void EventTriggerWait::Start() {
  _Body = nullptr;
  _StaySteps = 0;
  _StayTime = 0;
  _IsCompleted = false;
  rx::OnTriggerEnter2DAsObservable(this).Subscribe([this](engine::Collider2D* c) { OnEnter(*c); }).AddTo(this);
  rx::OnTriggerStay2DAsObservable(this).Subscribe([this](engine::Collider2D* c) { OnStay(*c); }).AddTo(this);
  rx::OnTriggerExit2DAsObservable(this).Subscribe([this](engine::Collider2D* c) { OnExit(*c); }).AddTo(this);
}

void EventTriggerWait::OnEnter(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag(_Tag) || _IsCompleted) return;
  // The body chosen first is kept for later entries. If the entering object has none, this
  // object's own is used, and added when missing.
  if (!_Body) {
    if (auto* entering = other.gameObject()->GetComponent<engine::Rigidbody2D>()) {
      _Body = entering;
    } else {
      auto* own = GetComponent<engine::Rigidbody2D>();
      if (!own) own = gameObject()->AddComponent<engine::Rigidbody2D>();
      own->SetBodyType(engine::RigidbodyType2D::Kinematic);
      _Body = own;
    }
  }
  // Any tagged entry restarts the wait, even while another tagged object is inside.
  _StaySteps = 0;
  _StayTime = 0;
  _Body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
}

void EventTriggerWait::OnStay(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag(_Tag) || !_Body || _IsCompleted) return;
  // Counted in steps so that n steps of 0.02 s make exactly n x 0.02 s.
  _StayTime = static_cast<float>(++_StaySteps) * engine::Time::FixedDeltaTime();
  // With _Sec at 1 and steps of 0.02 s the send comes on step 50; with _Sec at 0, on the first
  // stay step.
  if (_StayTime >= _Sec) {
    _IsCompleted = true;
    SceneObjectExtension::SendEvent(_Target);
  }
}

void EventTriggerWait::OnExit(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag(_Tag) || !_Body) return;
  _Body->SetSleepMode(engine::RigidbodySleepMode2D::StartAwake);
  if (!Once) _IsCompleted = false;
}

void EventTriggerWait::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Tag", _Tag);
  visitor.Field("_Target", _Target);
  visitor.Field("_Sec", _Sec);
  visitor.Field("Once", Once);
}

TESSEL_REGISTER(EventTriggerWait)

}  // namespace tessel::app::action::event
