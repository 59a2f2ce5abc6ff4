#pragma once
// EventRandomAction: sends one entry of its list, chosen uniformly among all positions.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventRandomAction : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventRandomAction, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<engine::Ref<engine::GameObject>> _Action;
};

}  // namespace tessel::app::action::event
