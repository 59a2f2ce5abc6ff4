#pragma once
// IReceiveMessage: the receiving end of a stage event. SceneObjectExtension::SendEvent calls OnReceive on
// the enabled components of the target object that implement it; nothing else calls it.

#include "engine/ui/EventHandlers.h"

namespace tessel::app::action {

class IReceiveMessage : public virtual engine::IEventSystemHandler {
 public:
  // One event: no payload, no result.
  virtual void OnReceive() = 0;
};

}  // namespace tessel::app::action
