/*
 * Animates a float variable with one tween per event. OnReceive starts from the variable's current
 * value under a fresh id, which OnDisable uses to kill the move.
 */
#include "stage/event/EventVariableMoveFloat.h"

#include "stage/IVariable.h"
#include "stage/SceneObjectExtension.h"
#include "tween/DOTween.h"

namespace tessel::app::action::event {
namespace {

// Tween ids of these moves, from 0 in each world.
engine::PerWorld<int> gNextId;

}  // namespace

void EventVariableMoveFloat::OnReceive() {
  auto* found = gimmick::FindVariable<float>(_Variable.Get());
  if (!found) return;
  // The tween can outlive the variable, so each step tests this Ref before it writes.
  engine::Ref<gimmick::IVariable<float>> variable(found);
  _Id = (*gNextId)++;
  tween::DOVirtual::Float(found->Get(), _Target, _Time,
                          [variable](float value) {
                            if (variable) variable->Set(value);
                          })
      .SetEase(tween::Ease::Linear)
      .SetId(static_cast<std::int64_t>(_Id))
      .OnComplete([target = _SceneObject] { SceneObjectExtension::SendEvent(target.Get()); });
}

void EventVariableMoveFloat::OnDisable() {
  // A killed move does not complete, so _SceneObject is not sent. Ids start at 0, so -1 means that
  // no move has begun.
  if (_Id >= 0) tween::DOTween::Kill(static_cast<std::int64_t>(_Id));
}

void EventVariableMoveFloat::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_SceneObject", _SceneObject);
  visitor.Field("_Variable", _Variable);
  visitor.Field("_Target", _Target);
  visitor.Field("_Time", _Time);
  visitor.Field("_Id", _Id);
}

TESSEL_REGISTER(EventVariableMoveFloat)

}  // namespace tessel::app::action::event
