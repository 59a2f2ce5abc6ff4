#pragma once
// EventTimer: counts from `_StartingTime` to `_EngingTime` inclusive, one value a second of game time after
// `_Delay` seconds: each value is announced by the next `_SecAct` entry and then shown on `_TextNum`; the
// count ends one second after the last value. It starts on its first frame, or with `_IsEvent` on the
// first event only; deactivating its object ends it for good.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <vector>

namespace engine {
class Text;
}

namespace tessel::app::action::event {

class EventTimer : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventTimer, engine::MonoBehaviour)

 public:
  enum class Type { Subtraction = 0, Addition = 1 };

  // Seconds between two values.
  static constexpr float _Interval = 1.0f;

  void Start() override;
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  bool _IsEvent = false;  // false: counts from the first frame; true: from the first event
  Type _Type = Type::Subtraction;
  int _StartingTime = 0;
  int _EngingTime = 0;  // the last value counted
  float _Delay = 0;     // seconds of game time before the first value
  engine::Ref<engine::Text> _TextNum;
  std::vector<engine::Ref<engine::GameObject>> _SecAct;  // one per value
  int _Timer = 0;  // the current value

 private:
  engine::Routine Count();
  bool _IsShortWarned = false;
};

}  // namespace tessel::app::action::event
