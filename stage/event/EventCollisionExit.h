#pragma once
// EventCollisionExit: sends its targets when a solid contact with an object of its tag ends (the other side's body
// object, else its collider's); once unless told otherwise.

#include "stage/event/ContactSensor.h"

namespace tessel::app::action::event {

class EventCollisionExit : public ContactSensor {
  TESSEL_COMPONENT(EventCollisionExit, ContactSensor)

 public:
  void Start() override;
};

}  // namespace tessel::app::action::event
