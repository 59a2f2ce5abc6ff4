#pragma once
// EventSendMessage: calls methods by name on stage components. Each entry names a class of the gimmick or
// the event namespace (the gimmick one first), found through the component registry, and a method; each
// target with a component of that class gets the engine's by-name call with no argument or one fixed bool,
// int, float or string. A class name that resolves to nothing is logged and its entry skipped.

#include "engine/Engine.h"
#include "stage/IReceiveMessage.h"

#include <string>
#include <vector>

namespace tessel::app::action::event {

class EventSendMessage : public engine::MonoBehaviour, public IReceiveMessage {
  TESSEL_COMPONENT(EventSendMessage, engine::MonoBehaviour)

 public:
  enum class Parameter { NONE = 0, BOOL = 1, INT = 2, FLOAT = 3, STRING = 4 };

  // One call: its targets, the class and method names and the argument.
  struct Send {
    std::vector<engine::Ref<engine::GameObject>> _TargetList;
    std::string _ClassName;   // short class name
    std::string _MethodName;
    Parameter _Parameter = Parameter::NONE;
    bool _BoolValue = false;
    int _IntValue = 0;
    float _FloatValue = 0;
    std::string _StringValue;
    void VisitFields(engine::FieldVisitor& visitor);
  };

  // The namespaces searched for `_ClassName`, in order.
  static constexpr const char* kGimmickNamespace = "tessel::app::action::gimmick";
  static constexpr const char* kEventNamespace = "tessel::app::action::event";

  // The registered class of that short name in the gimmick namespace, else the event one; null when neither.
  static const engine::ComponentClass* ResolveClass(const std::string& className);

  void OnReceive() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<Send> _SendList;
};

}  // namespace tessel::app::action::event
