#pragma once
// EventCallMethod: invokes its editor-bound call list (target object, method, optional fixed argument) in order.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"
#include "engine/UIEvent.h"
#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventCallMethod : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventCallMethod, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::UIEvent<> _Event;
};

}  // namespace tessel::app::action::event
