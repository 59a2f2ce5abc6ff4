#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::TriggerEvent& EventTrigger::On(EventTriggerType type) {
  for (Entry& e : triggers_) {
    if (e.eventID == type) return e.callback;
  }
  triggers_.push_back({type, {}});
  return triggers_.back().callback;
}

void EventTrigger::Run(EventTriggerType type, PointerEventData* data) {
  Ref<EventTrigger> self(this);
  // By index: a call may add entries.
  for (size_t i = 0; i < triggers_.size() && self; ++i) {
    if (triggers_[i].eventID != type) continue;
    TriggerEvent callback = triggers_[i].callback;  // a call may remove its own entry
    callback.Invoke(data);
  }
}

void EventTrigger::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Delegates", triggers_);
}

TESSEL_REGISTER(EventTrigger)

}  // namespace engine
