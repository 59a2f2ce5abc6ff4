#pragma once
// ContactSensor: what the four contact sensors share: the tag they watch, the targets they send and the
// fired latch. Each sensor subscribes to its own contact stream as it starts and hands the other object to
// Sense.

#include "engine/Engine.h"
#include "stage/event/SensorLatch.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class ContactSensor : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ContactSensor, engine::MonoBehaviour)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::string _Tag = "Player";
  std::vector<engine::Ref<engine::GameObject>> _Target;
  bool Once = true;

 protected:
  // Clears the latch; a sensor calls it as it subscribes.
  void ResetLatch() { _Latch.Clear(); }
  // Sends the targets when `other` carries the tag and the latch is clear; sets the latch when `Once`.
  void Sense(const engine::GameObject* other);

 private:
  SensorLatch _Latch;
};

}  // namespace tessel::app::action::event
