#pragma once
// EventOrderAction: sends the next entry of its list at each event while it is enabled, one after the other, and
// nothing once the list is done.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventOrderAction : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventOrderAction, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<engine::Ref<engine::GameObject>> _Actions;
  int _Index = 0;  // the next position; never reset
};

}  // namespace tessel::app::action::event
