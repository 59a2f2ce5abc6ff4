#pragma once
// EventTriggerEnter: sends its targets when an object with its tag enters its own trigger (its object needs a 2D
// collider); once unless told otherwise.

#include "stage/event/ContactSensor.h"

namespace tessel::app::action::event {

class EventTriggerEnter : public ContactSensor {
  TESSEL_COMPONENT(EventTriggerEnter, ContactSensor)

 public:
  void Start() override;
};

}  // namespace tessel::app::action::event
