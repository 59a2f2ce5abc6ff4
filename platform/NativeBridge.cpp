#include "platform/NativeBridge.h"

#include "engine/PerWorld.h"
#include "platform/StandInBridge.h"

namespace platform {
namespace {

std::unique_ptr<NativeBridge>& Current() {
  static engine::PerWorld<std::unique_ptr<NativeBridge>> bridge;
  return *bridge;
}


}  // namespace

class NativeBridge::CallScope {
 public:
  CallScope() { ++callDepth_; }
  ~CallScope() { --callDepth_; }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
};

JavaValue NativeBridge::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
  CallScope scope;
  return DoCallStatic(className, method, args);
}

JavaObjectId NativeBridge::NewObject(std::string_view className, const JavaArgs& args) {
  CallScope scope;
  return DoNewObject(className, args);
}

JavaValue NativeBridge::Call(JavaObjectId object, std::string_view method, const JavaArgs& args) {
  CallScope scope;
  return DoCall(object, method, args);
}

void NativeBridge::Release(JavaObjectId object) {
  CallScope scope;
  DoRelease(object);
}

NativeBridge& NativeBridge::Instance() {
  if (!Current()) Current() = std::make_unique<StandInBridge>();
  return *Current();
}

void NativeBridge::SetInstance(std::unique_ptr<NativeBridge> bridge) { Current() = std::move(bridge); }

}  // namespace platform
