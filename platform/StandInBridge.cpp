#include "platform/StandInBridge.h"

namespace platform {
namespace {

engine::Registry<StandInBridge::Factory>& Factories() {
  static engine::Registry<StandInBridge::Factory> factories("native stand-in");
  return factories;
}

}  // namespace

void StandInBridge::RegisterClass(std::string className, Factory factory, engine::SourceLocation where) {
  Factories().Add(std::move(className), std::move(factory), where);
}

bool StandInBridge::IsRegistered(std::string_view className) { return Factories().Has(className); }

void StandInBridge::AddClass(std::string className, std::unique_ptr<JavaStandIn> standIn) {
  classes_[std::move(className)] = std::move(standIn);
}

JavaStandIn& StandInBridge::ClassFor(std::string_view className) {
  if (auto it = classes_.find(className); it != classes_.end()) return *it->second;
  const Factory* factory = Factories().Find(className);
  std::unique_ptr<JavaStandIn> standIn = factory && *factory ? (*factory)() : nullptr;
  if (!standIn) throw JavaException("ClassNotFoundException: " + std::string(className));
  return *classes_.emplace(std::string(className), std::move(standIn)).first->second;
}

JavaValue StandInBridge::DoCallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
  return ClassFor(className).CallStatic(method, args);
}

JavaObjectId StandInBridge::DoNewObject(std::string_view className, const JavaArgs& args) {
  std::unique_ptr<JavaStandInObject> object = ClassFor(className).NewObject(args);
  if (!object) throw JavaException("NoSuchMethodError: " + std::string(className) + ".<init>");
  JavaObjectId id = NextObjectId();
  objects_.emplace(id, Object{std::string(className), std::move(object)});
  return id;
}

JavaValue StandInBridge::DoCall(JavaObjectId object, std::string_view method, const JavaArgs& args) {
  auto it = objects_.find(object);
  if (it == objects_.end()) throw JavaException("NullPointerException: call on a released object");
  return it->second.standIn->Call(method, args);
}

void StandInBridge::DoRelease(JavaObjectId object) { objects_.erase(object); }

}  // namespace platform
