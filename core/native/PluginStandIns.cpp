#include "core/native/PluginStandIns.h"

#include "core/native/Plugins.h"
#include "engine/Config.h"
#include "engine/Trace.h"
#include "platform/StandInBridge.h"

#include <fmt/format.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace tessel::core::native {
namespace {
const engine::ConfigKeyRegistration kDensityKeyDecl({std::string(PluginStandIns::kDensityKey), "", engine::ConfigType::Float,
                                                     0.01, 100, "", "the device's display density stand-in"});

using platform::JavaArgs;
using platform::JavaException;
using platform::JavaValue;
using Type = JavaValue::Type;

// One line per value, so that texts with line breaks stay on their trace line.
std::string Describe(const JavaArgs& args) {
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    std::string value = args[i].Describe();
    for (char c : value) {
      if (c == '\n') {
        out += "\\n";
      } else {
        out.push_back(c);
      }
    }
  }
  return out;
}

// Throws as Java does when no method of that name takes these arguments.
void Expect(std::string_view className, std::string_view method, const JavaArgs& args,
            std::initializer_list<Type> types) {
  bool fits = args.size() == types.size();
  std::size_t i = 0;
  for (Type t : types) {
    if (!fits) break;
    fits = args[i].GetType() == t || (t == Type::String && args[i].IsNull());
    ++i;
  }
  if (!fits) {
    throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}({})", className, method, Describe(args)));
  }
}

void TraceCall(std::string_view target, std::string_view method, const JavaArgs& args, std::string_view result = {}) {
  if (!engine::Trace::Enabled()) return;
  if (result.empty()) {
    engine::Trace::Emit("native", fmt::format("{}.{}({})", target, method, Describe(args)));
  } else {
    engine::Trace::Emit("native", fmt::format("{}.{}({}) -> {}", target, method, Describe(args), result));
  }
}

[[noreturn]] void NoSuchMethod(std::string_view className, std::string_view method, const JavaArgs& args) {
  throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}({})", className, method, Describe(args)));
}

// A class of static methods, each with its parameter types; calls are traced and answer null unless said.
class StaticPluginStandIn : public platform::JavaStandIn {
 public:
  explicit StaticPluginStandIn(std::string_view className) : className_(className) {}

  JavaValue CallStatic(std::string_view method, const JavaArgs& args) override {
    JavaValue result;
    if (!Serve(method, args, result)) NoSuchMethod(className_, method, args);
    TraceCall(className_, method, args, result.IsNull() ? std::string() : result.Describe());
    return result;
  }

 protected:
  // Checks the call and sets its result; false when the class has no such method.
  virtual bool Serve(std::string_view method, const JavaArgs& args, JavaValue& result) = 0;
  void Check(std::string_view method, const JavaArgs& args, std::initializer_list<Type> types) const {
    Expect(className_, method, args, types);
  }

 private:
  std::string_view className_;
};

class UtilityStandIn : public StaticPluginStandIn {
 public:
  UtilityStandIn() : StaticPluginStandIn(Plugins::PackageNameUtility) {}

 protected:
  bool Serve(std::string_view method, const JavaArgs& args, JavaValue& result) override {
    if (method == "SavePicture") {
      Check(method, args, {Type::String});
    } else if (method == "ShowReviewPage") {
      Check(method, args, {});
    } else if (method == "GetDpi") {
      Check(method, args, {});
      result = static_cast<float>(
          engine::Config::GetNumber(PluginStandIns::kDensityKey, PluginStandIns::kDefaultDensity));
    } else {
      return false;
    }
    return true;
  }
};

class SocialStandIn : public StaticPluginStandIn {
 public:
  SocialStandIn() : StaticPluginStandIn(Plugins::PackageNameSocial) {}

 protected:
  bool Serve(std::string_view method, const JavaArgs& args, JavaValue&) override {
    if (method == "ShareLine" || method == "ShareInstagram" || method == "ShareTextAndImage") {
      Check(method, args, {Type::String, Type::String});
    } else if (method == "ShareText") {
      Check(method, args, {Type::String});
    } else {
      return false;
    }
    return true;
  }
};

class AlertStandIn : public StaticPluginStandIn {
 public:
  AlertStandIn() : StaticPluginStandIn(Plugins::PackageNameAlert) {}

 protected:
  bool Serve(std::string_view method, const JavaArgs& args, JavaValue&) override {
    if (method != "ShowAlert") return false;
    Check(method, args, {Type::String, Type::String, Type::String, Type::String, Type::String, Type::String});
    return true;
  }
};

class PlusOneStandIn : public StaticPluginStandIn {
 public:
  PlusOneStandIn() : StaticPluginStandIn(Plugins::PackageNamePlusOne) {}

 protected:
  bool Serve(std::string_view method, const JavaArgs& args, JavaValue&) override {
    if (method != "ShowPlusOneAndReview") return false;
    Check(method, args, {Type::String, Type::String, Type::String, Type::String});
    return true;
  }
};

// The notification class is used through objects made with `new` and no arguments.
class NotificationObject : public platform::JavaStandInObject {
 public:
  JavaValue Call(std::string_view method, const JavaArgs& args) override {
    std::string_view cls = Plugins::PackageNameNotification;
    if (method == "sendNotification") {
      Expect(cls, method, args, {Type::Long, Type::Int, Type::String, Type::String, Type::Int});
    } else if (method == "clearNotification") {
      Expect(cls, method, args, {Type::Int});
    } else {
      NoSuchMethod(cls, method, args);
    }
    TraceCall(cls, method, args);
    return {};
  }
};

class NotificationStandIn : public platform::JavaStandIn {
 public:
  std::unique_ptr<platform::JavaStandInObject> NewObject(const JavaArgs& args) override {
    Expect(Plugins::PackageNameNotification, "<init>", args, {});
    return std::make_unique<NotificationObject>();
  }
};

template <class T>
platform::StandInBridge::Factory Make() {
  return [] { return std::make_unique<T>(); };
}

const platform::RegisterJavaStandIn kUtility(std::string(Plugins::PackageNameUtility), Make<UtilityStandIn>());
const platform::RegisterJavaStandIn kSocial(std::string(Plugins::PackageNameSocial), Make<SocialStandIn>());
const platform::RegisterJavaStandIn kAlert(std::string(Plugins::PackageNameAlert), Make<AlertStandIn>());
const platform::RegisterJavaStandIn kPlusOne(std::string(Plugins::PackageNamePlusOne), Make<PlusOneStandIn>());
const platform::RegisterJavaStandIn kNotification(std::string(Plugins::PackageNameNotification),
                                                   Make<NotificationStandIn>());

}  // namespace
}  // namespace tessel::core::native
