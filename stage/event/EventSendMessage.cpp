/*
 * Turns each event into by-name method calls on components. OnReceive takes the entries in order,
 * resolves the class and builds the argument once per entry, then calls the method on each target
 * that has such a component. An entry with an empty target list, class name or method name is
 * passed over.
 */
#include "stage/event/EventSendMessage.h"

#include <optional>

namespace tessel::app::action::event {
namespace {

// An optional holding an empty MessageArg means a call without argument; nullopt means _Parameter
// is outside the enum, such as 7, and OnReceive then makes no call.
std::optional<engine::MessageArg> ArgumentOf(const EventSendMessage::Send& send) {
  using P = EventSendMessage::Parameter;
  switch (send._Parameter) {
    case P::NONE: return engine::MessageArg{};
    case P::BOOL: return engine::MessageArg{send._BoolValue};
    case P::INT: return engine::MessageArg{send._IntValue};
    case P::FLOAT: return engine::MessageArg{send._FloatValue};
    case P::STRING: return engine::MessageArg{send._StringValue};
  }
  return std::nullopt;
}

}  // namespace

const engine::ComponentClass* EventSendMessage::ResolveClass(const std::string& className) {
  // A gimmick class hides an event class of the same short name, because the second lookup runs
  // only when the first finds nothing.
  if (const auto* cls = engine::ComponentRegistry::Find(std::string(kGimmickNamespace) + "::" + className)) return cls;
  return engine::ComponentRegistry::Find(std::string(kEventNamespace) + "::" + className);
}

void EventSendMessage::OnReceive() {
  for (const Send& send : _SendList) {
    if (send._TargetList.empty() || send._MethodName.empty() || send._ClassName.empty()) continue;
    const engine::ComponentClass* cls = ResolveClass(send._ClassName);
    if (!cls) {
      engine::Log::Errorf("EventSendMessage on \"{}\": no stage class \"{}\"; \"{}\" not sent", gameObject()->Name(),
                          send._ClassName, send._MethodName);
      continue;
    }
    std::optional<engine::MessageArg> arg = ArgumentOf(send);
    for (const auto& ref : send._TargetList) {
      engine::GameObject* target = ref.Get();
      if (!target) continue;
      // The cast gives null both for a missing component and for one that is not a Behaviour,
      // which has no SendMessage to call.
      auto* component = dynamic_cast<engine::Behaviour*>(target->GetComponent(*cls));
      if (!component || !arg) continue;
      component->SendMessage(send._MethodName, *arg);
    }
  }
}

void EventSendMessage::Send::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("_TargetList", _TargetList);
  visitor.Field("_ClassName", _ClassName);
  visitor.Field("_MethodName", _MethodName);
  visitor.Field("_Parameter", _Parameter);
  visitor.Field("_BoolValue", _BoolValue);
  visitor.Field("_IntValue", _IntValue);
  visitor.Field("_FloatValue", _FloatValue);
  visitor.Field("_StringValue", _StringValue);
}

void EventSendMessage::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_SendList", _SendList);
}

TESSEL_REGISTER(EventSendMessage)

}  // namespace tessel::app::action::event
