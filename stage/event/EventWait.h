#pragma once
// EventWait: sends its targets `_Sec` seconds of game time after each event (a pause holds the wait; each event
// its own send, made even if the component is gone by then).

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventWait : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventWait, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<engine::Ref<engine::GameObject>> _Sceneobjects;
  float _Sec = 0;  // seconds of game time
};

}  // namespace tessel::app::action::event
