/*
 * Declares a stateless relay whose one setting is the list of objects that an incoming event is
 * passed on to, within the same call.
 */
#pragma once
// EventMessage: sends its targets at once.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventMessage : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventMessage, engine::MonoBehaviour)

 public:
  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<engine::Ref<engine::GameObject>> _SceneObjects;
};

}  // namespace tessel::app::action::event
