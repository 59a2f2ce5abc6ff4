#pragma once
// EventTriggerExit: sends its targets when an object with its tag leaves its object's trigger; once unless told
// otherwise.

#include "stage/event/ContactSensor.h"

namespace tessel::app::action::event {

class EventTriggerExit : public ContactSensor {
  TESSEL_COMPONENT(EventTriggerExit, ContactSensor)

 public:
  void Start() override;
};

}  // namespace tessel::app::action::event
