#pragma once
// PublisherSdk: what stands in for the publisher's native SDK in this process. The bridge's stand-ins of
// the three Java classes of PelagoNative check every call against the method's parameter types (a method
// the SDK does not have, or wrong arguments, throw as Java would), write it to the trace (the online-config
// events and the publisher's event log as kind "analytics", the other calls as kind "native", secrets
// masked) and hand it here. Two implementations: NullPublisherSdk (no ads: every ready check false, no
// messages; the default) and ScriptedPublisherSdk (tests and scripted runs), chosen by the setting
// PelagoSdkConfig::kSdkKey.

#include "platform/JavaValue.h"

#include <memory>
#include <string_view>

namespace tessel::publisher::sdk {

class PublisherSdk {
 public:
  // The Java object a call goes to.
  enum class Target { Helper, OnlineConfig, CrossPromotion };

  virtual ~PublisherSdk() = default;

  // Numbers a new object of the target (from 1 in each SDK) and tells the implementation.
  int New(Target target);

  // A call whose arguments fit the method; answers its result (null for a void method; a bool method's
  // null reads as false, a string method's as "").
  virtual platform::JavaValue OnCall(Target target, int object, std::string_view method,
                                     const platform::JavaArgs& args) = 0;

  // The SDK of the run, made at first use after each new World from the setting.
  static PublisherSdk& Current();
  // Replaces the SDK of the run until the next World.
  static void SetCurrent(std::unique_ptr<PublisherSdk> sdk);

  // "helper", "onlineConfig", "crossPromotion".
  static std::string_view TargetName(Target target);

 protected:
  virtual void OnNew(Target /*target*/, int /*object*/) {}

 private:
  int objects_[3] = {0, 0, 0};
};

}  // namespace tessel::publisher::sdk
