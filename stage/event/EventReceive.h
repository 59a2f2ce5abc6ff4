#pragma once
// EventReceive: a busy relay. With no delay it sends its targets at once and drops an event that comes back during
// those sends; with a delay it sends once `_Delay` seconds of real time later (pauses do not hold it) and drops
// every event until then.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventReceive : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventReceive, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<engine::Ref<engine::GameObject>> _Target;
  float _Delay = 0;         // seconds of real time; exactly 0 sends at once
  bool _IsComplete = true;  // idle; false while busy
};

}  // namespace tessel::app::action::event
