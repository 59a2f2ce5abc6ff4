/*
 * Runs a count as a coroutine that sends one object and updates a label for each value. Start
 * loads the first value and launches Count, unless _IsEvent leaves the launch to OnReceive.
 */
#include "stage/event/EventTimer.h"

#include "engine/ui/Text.h"
#include "stage/SceneObjectExtension.h"

#include <string>

namespace tessel::app::action::event {

void EventTimer::Start() {
  _Timer = _StartingTime;
  if (!_IsEvent) StartCoroutine(Count());
}

void EventTimer::OnReceive() {
  if (!_IsEvent) return;
  // Cleared so that later events cannot start a second count.
  _IsEvent = false;
  StartCoroutine(Count());
}

engine::Routine EventTimer::Count() {
  co_await engine::WaitForSeconds{_Delay};
  for (size_t k = 0;; ++k) {
    // The end value still counts: from 3 down to 0 the loop handles 3, 2, 1 and 0, then stops at
    // -1.
    if (_Type == Type::Subtraction ? _Timer < _EngingTime : _Timer > _EngingTime) break;
    if (k < _SecAct.size()) {
      SceneObjectExtension::SendEvent(_SecAct[k].Get());
    } else if (!_IsShortWarned) {
      // One warning per timer; the values without an entry are still shown.
      _IsShortWarned = true;
      engine::Log::Warningf("EventTimer on \"{}\": {} entries for more values; the rest announce nothing",
                            gameObject()->Name(), _SecAct.size());
    }
    if (engine::Text* label = _TextNum.Get()) label->SetText(std::to_string(_Timer));
    co_await engine::WaitForSeconds{_Interval};
    _Timer += _Type == Type::Subtraction ? -1 : 1;
  }
}

void EventTimer::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_IsEvent", _IsEvent);
  visitor.Field("_Type", _Type);
  visitor.Field("_StartingTime", _StartingTime);
  visitor.Field("_EngingTime", _EngingTime);
  visitor.Field("_Delay", _Delay);
  visitor.Field("_TextNum", _TextNum);
  visitor.Field("_SecAct", _SecAct);
  visitor.Field("_Timer", _Timer);
}

TESSEL_REGISTER(EventTimer)

}  // namespace tessel::app::action::event
