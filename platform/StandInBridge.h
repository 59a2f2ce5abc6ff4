#pragma once
// StandInBridge: the NativeBridge of a run, answering through the JavaStandIn registered under each class
// name. Registrations are process-wide and permanent (static initialisers); each bridge makes its own
// stand-ins from them at first use, so a new World starts them afresh. An unregistered class throws
// JavaException (ClassNotFoundException), as Java would.

#include "engine/SourceLocation.h"
#include "engine/Registry.h"
#include "platform/JavaStandIn.h"
#include "platform/NativeBridge.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class StandInBridge : public NativeBridge {
 public:
  using Factory = std::function<std::unique_ptr<JavaStandIn>()>;

  // For every bridge made from now on (and the current one, if it has not used the class yet). A second
  // registration of a name throws engine::RegistryError naming both places.
  static void RegisterClass(std::string className, Factory factory,
                            engine::SourceLocation where = engine::SourceLocation::Current());
  static bool IsRegistered(std::string_view className);

  // For this bridge only, ahead of the registrations (tests).
  void AddClass(std::string className, std::unique_ptr<JavaStandIn> standIn);
  // Objects made and not released.
  std::size_t LiveObjects() const { return objects_.size(); }

 protected:
  JavaValue DoCallStatic(std::string_view className, std::string_view method, const JavaArgs& args) override;
  JavaObjectId DoNewObject(std::string_view className, const JavaArgs& args) override;
  JavaValue DoCall(JavaObjectId object, std::string_view method, const JavaArgs& args) override;
  void DoRelease(JavaObjectId object) override;

 private:
  JavaStandIn& ClassFor(std::string_view className);

  struct Object {
    std::string className;
    std::unique_ptr<JavaStandInObject> standIn;
  };

  std::map<std::string, std::unique_ptr<JavaStandIn>, std::less<>> classes_;
  std::map<JavaObjectId, Object> objects_;
};

// Registers a stand-in from a static initialiser:
//   static platform::RegisterJavaStandIn reg("com.app.tesselbridge.utility",
//                                            [] { return std::make_unique<UtilityStandIn>(); });
struct RegisterJavaStandIn {
  RegisterJavaStandIn(std::string className, StandInBridge::Factory factory,
                      engine::SourceLocation where = engine::SourceLocation::Current()) {
    engine::RegisterAtStartup([&] { StandInBridge::RegisterClass(std::move(className), std::move(factory), where); });
  }
};

}  // namespace platform
