#pragma once
// EventCollisionEnter: sends its targets when a solid contact with an object of its tag begins (the other side's
// body object, else its collider's); once unless told otherwise.

#include "stage/event/ContactSensor.h"

namespace tessel::app::action::event {

class EventCollisionEnter : public ContactSensor {
  TESSEL_COMPONENT(EventCollisionEnter, ContactSensor)

 public:
  void Start() override;
};

}  // namespace tessel::app::action::event
