#pragma once
// EventDelayFrame: sends its targets `_Delay` frames after each event (each event its own send, made even if the
// component is gone by then).

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventDelayFrame : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventDelayFrame, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<engine::Ref<engine::GameObject>> _SceneObjects;
  int _Delay = 1;  // frames
};

}  // namespace tessel::app::action::event
