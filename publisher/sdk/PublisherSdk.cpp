/*
 * Routes the game's Java calls to the current SDK. Static registrations give the bridge a factory
 * for each Java class, and `new` on such a class yields an object carrying its target and a number
 * from PublisherSdk::New. A call on it is matched against the method table, passed to OnCall, has
 * its result fitted to the declared type and is traced last. The current SDK is looked up at each
 * call, so replacing it also redirects objects made earlier, which keep their old numbers.
 */
#include "publisher/sdk/PublisherSdk.h"

#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/PerWorld.h"
#include "engine/Trace.h"
#include "platform/JavaStandIn.h"
#include "platform/StandInBridge.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/sdk/NullPublisherSdk.h"
#include "publisher/sdk/PelagoNative.h"
#include "publisher/sdk/ScriptedPublisherSdk.h"

#include <fmt/format.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace tessel::publisher::sdk {
namespace {

using platform::JavaArgs;
using platform::JavaException;
using platform::JavaValue;
using Target = PublisherSdk::Target;
using Type = JavaValue::Type;

engine::PerWorld<std::unique_ptr<PublisherSdk>> gCurrent;

// One method of the SDK's Java classes: its parameter types and result (Null for void).
struct Method {
  Target target;
  std::string_view name;
  // An initializer_list does not own its elements; here they live as long as the static table that
  // holds the row.
  std::initializer_list<Type> params;
  Type result;
};

// Short names for the signatures below: `{S, I}, V` reads as a String and an int parameter with a
// void result.
constexpr Type S = Type::String;
constexpr Type I = Type::Int;
constexpr Type F = Type::Float;
constexpr Type V = Type::Null;
constexpr Type Z = Type::Bool;

// A call reaches the SDK only when a row here fits it, so a method missing from the table throws
// even if the implementation would answer it.
const Method kMethods[] = {
    // The ad and currency helper: units, loads, shows and ready checks.
    {Target::Helper, "init", {S, S, S}, V},
    {Target::Helper, "initBanner", {S, I}, V},
    {Target::Helper, "setBannerListener", {S}, V},
    {Target::Helper, "initInterstitial", {S}, V},
    {Target::Helper, "setInterstitialListener", {S}, V},
    {Target::Helper, "initReward", {S}, V},
    {Target::Helper, "setRewardListener", {S}, V},
    {Target::Helper, "initNative", {S}, V},
    {Target::Helper, "setNativeListener", {S}, V},
    {Target::Helper, "loadBanner", {I, S, S}, V},
    {Target::Helper, "loadInterstitial", {S}, V},
    {Target::Helper, "loadReward", {S}, V},
    {Target::Helper, "loadNative", {S}, V},
    {Target::Helper, "showBanner", {S}, V},
    {Target::Helper, "hideBanner", {}, V},
    {Target::Helper, "showInterstitial", {S}, V},
    {Target::Helper, "showReward", {S, S}, V},
    {Target::Helper, "showNative", {S, F, F, F, F}, V},
    {Target::Helper, "hideNative", {}, V},
    {Target::Helper, "isReady", {S}, Z},
    {Target::Helper, "isReadyInterstitial", {S}, Z},
    {Target::Helper, "isReadyBanner", {S}, Z},
    {Target::Helper, "isReadyNative", {S}, Z},
    // The helper's other services: the publisher's event log, the device id, the group and attribution.
    {Target::Helper, "pelagoEventLog", {S, S, S, S}, V},
    {Target::Helper, "GetDeviceID", {}, S},
    {Target::Helper, "ReceiveGameGroupId", {S}, V},
    {Target::Helper, "ReceiveAdJustData", {S}, V},
    // The online-config service.
    {Target::OnlineConfig, "uMenginitOnlineConfig", {}, V},
    {Target::OnlineConfig, "uMengEventWithLabel", {S, S}, V},
    {Target::OnlineConfig, "uMengGetParamJson", {S}, S},
    // Cross promotion.
    {Target::CrossPromotion, "SendUrl2Adjust", {S, S}, V},
};

std::string_view ClassName(Target target) {
  switch (target) {
    case Target::Helper: return PelagoNative::kHelperClass;
    case Target::OnlineConfig: return PelagoNative::kOnlineConfigClass;
    case Target::CrossPromotion: return PelagoNative::kCrossPromotionClass;
  }
  return {};
}

// Arguments as source text, one line, secrets masked.
std::string DescribeArgs(const JavaArgs& args) {
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) out += ", ";
    const JavaValue& arg = args[i];
    // The secret check needs the raw text, before Describe renders it. A match is replaced whole,
    // so no part of it reaches a trace line or an exception message.
    std::string text = arg.GetType() == Type::String && PelagoSdkConfig::IsSecret(arg.As<std::string>())
                           ? std::string("***")
                           : arg.Describe();
    // A newline becomes a backslash and an n, so one argument cannot split a trace record.
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out;
}

[[noreturn]] void NoSuchMethod(Target target, std::string_view method, const JavaArgs& args) {
  throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{}({})", ClassName(target), method,
                                  DescribeArgs(args)));
}

// Returns the first row with the same target, name, parameter count and types. A row that does not
// fit does not end the search, so an overload can be added as another row.
const Method& Find(Target target, std::string_view name, const JavaArgs& args) {
  for (const Method& m : kMethods) {
    if (m.target != target || m.name != name || m.params.size() != args.size()) continue;
    bool fits = true;
    std::size_t i = 0;
    for (Type t : m.params) {
      // Types must match exactly, with no widening: an Int passed where showNative takes a Float
      // does not fit. Null is accepted for a String alone, since Java primitives cannot be null.
      fits = fits && (args[i].GetType() == t || (t == S && args[i].IsNull()));
      ++i;
    }
    if (fits) return m;
  }
  NoSuchMethod(target, name, args);
}

// Writes event calls as "analytics" and the rest as "native", where the object number tells
// instances apart: hideBanner on the second helper gives `helper#2.hideBanner()`.
void TraceCall(Target target, int object, const Method& method, const JavaArgs& args, const JavaValue& result) {
  if (!engine::Trace::Enabled()) return;
  if (method.name == "uMengEventWithLabel") {
    engine::Trace::Emit("analytics", fmt::format("umeng event({})", DescribeArgs(args)));
  } else if (method.name == "pelagoEventLog") {
    engine::Trace::Emit("analytics", fmt::format("pelago event({})", DescribeArgs(args)));
  } else {
    std::string line = fmt::format("{}#{}.{}({})", PublisherSdk::TargetName(target), object, method.name,
                                   DescribeArgs(args));
    // The braces wrap the result as a one-element argument list, so it gets the same masking and
    // newline handling.
    if (method.result != V) line += " -> " + DescribeArgs({result});
    engine::Trace::Emit("native", line);
  }
}

class SdkObject : public platform::JavaStandInObject {
 public:
  SdkObject(Target target, int object) : target_(target), object_(object) {}

  JavaValue Call(std::string_view name, const JavaArgs& args) override {
    // Checked first, so a call that fits no row throws before the SDK sees it.
    const Method& method = Find(target_, name, args);
    JavaValue result = PublisherSdk::Current().OnCall(target_, object_, name, args);
    // A void method's answer is dropped whatever the SDK returned, and a null becomes false or "".
    // The non-void rows return only Bool or String; a row with another result type would need its
    // own default here.
    if (method.result == V) {
      result = {};
    } else if (result.IsNull()) {
      result = method.result == Z ? JavaValue(false) : JavaValue(std::string());
    } else if (result.GetType() != method.result) {
      // An answer of the wrong type throws before the trace, so such a call leaves no trace line.
      throw JavaException(fmt::format("{}.{} answered {}", ClassName(target_), name, result.Describe()));
    }
    TraceCall(target_, object_, method, args, result);
    return result;
  }

 private:
  Target target_;
  int object_;
};

// A class of the SDK: objects made with `new` and no arguments; no static methods.
class SdkClass : public platform::JavaStandIn {
 public:
  explicit SdkClass(Target target) : target_(target) {}

  std::unique_ptr<platform::JavaStandInObject> NewObject(const JavaArgs& args) override {
    // `<init>` is the JVM's name for a constructor, so the error reads as a missing constructor.
    if (!args.empty()) NoSuchMethod(target_, "<init>", args);
    return std::make_unique<SdkObject>(target_, PublisherSdk::Current().New(target_));
  }

 private:
  Target target_;
};

platform::StandInBridge::Factory Make(Target target) {
  // The target is captured by value because the factory is used after this function has returned.
  return [target] { return std::make_unique<SdkClass>(target); };
}

// These constructors register the classes during static initialisation; the class names are
// constexpr, so they are ready whatever the order across source files.
const platform::RegisterJavaStandIn kHelper(std::string(PelagoNative::kHelperClass), Make(Target::Helper));
const platform::RegisterJavaStandIn kOnlineConfig(std::string(PelagoNative::kOnlineConfigClass),
                                                  Make(Target::OnlineConfig));
const platform::RegisterJavaStandIn kCrossPromotion(std::string(PelagoNative::kCrossPromotionClass),
                                                    Make(Target::CrossPromotion));

// The SDK the settings ask for; a broken script is logged and the scripted SDK starts empty.
std::unique_ptr<PublisherSdk> MakeConfigured() {
  std::string mode = engine::Config::GetString(PelagoSdkConfig::kSdkKey, "null");
  if (mode == "scripted") {
    std::string path = engine::Config::GetString(PelagoSdkConfig::kSdkScriptKey);
    // No path is not an error: the scripted SDK then starts empty without a log line.
    if (path.empty()) return std::make_unique<ScriptedPublisherSdk>();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Tests the file stream, not `text`. A failed open leaves it false, while an empty but
    // readable file still goes to FromScript as "".
    std::string error = in ? std::string() : fmt::format("cannot read the publisher SDK script {}", path);
    if (error.empty()) {
      // On a null result control falls through to the log call, which reports the error passed to
      // FromScript.
      if (auto sdk = ScriptedPublisherSdk::FromScript(text.str(), error)) return sdk;
    }
    engine::Log::Error(error);
    return std::make_unique<ScriptedPublisherSdk>();
  }
  if (mode != "null") engine::Log::Warningf("unknown publisher SDK '{}'; running without ads", mode);
  return std::make_unique<NullPublisherSdk>();
}

}  // namespace

// Each target counts separately: two helpers and then an online-config object get 1, 2 and 1. The
// enum value indexes the three counters, so a new target needs a larger array.
int PublisherSdk::New(Target target) {
  int object = ++objects_[static_cast<int>(target)];
  OnNew(target, object);
  return object;
}

PublisherSdk& PublisherSdk::Current() {
  // Made on demand, so an SDK set before the first use means the setting is not read. The returned
  // reference holds only until SetCurrent replaces the object.
  if (!*gCurrent) *gCurrent = MakeConfigured();
  return **gCurrent;
}

// Destroys the previous SDK; passing null makes the next Current build one from the settings
// again.
void PublisherSdk::SetCurrent(std::unique_ptr<PublisherSdk> sdk) { *gCurrent = std::move(sdk); }

std::string_view PublisherSdk::TargetName(Target target) {
  switch (target) {
    case Target::Helper: return "helper";
    case Target::OnlineConfig: return "onlineConfig";
    case Target::CrossPromotion: return "crossPromotion";
  }
  return {};
}

}  // namespace tessel::publisher::sdk
