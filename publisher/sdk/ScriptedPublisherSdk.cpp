#include "publisher/sdk/ScriptedPublisherSdk.h"

#include "platform/NativeMessageQueue.h"
#include "publisher/sdk/PelagoNative.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tessel::publisher::sdk {
namespace {

using platform::JavaArgs;
using platform::JavaValue;

std::string ArgText(const JavaArgs& args, std::size_t index) {
  return index < args.size() && args[index].GetType() == JavaValue::Type::String ? args[index].As<std::string>()
                                                                                 : std::string();
}

bool ReadShow(const std::string& name, ScriptedPublisherSdk::ShowOutcome& outcome) {
  using Outcome = ScriptedPublisherSdk::ShowOutcome;
  if (name == "rewarded") {
    outcome = Outcome::Rewarded;
  } else if (name == "cancelled") {
    outcome = Outcome::Cancelled;
  } else if (name == "open_failed") {
    outcome = Outcome::OpenFailed;
  } else if (name == "no_answer") {
    outcome = Outcome::NoAnswer;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string ScriptedPublisherSdk::Call::Describe() const {
  std::string out = fmt::format("{}#{} {}(", TargetName(target), object, method);
  for (std::size_t i = 0; i < args.size(); ++i) out += (i ? ", " : "") + args[i].Describe();
  return out + ")";
}

ScriptedPublisherSdk& ScriptedPublisherSdk::Install() {
  auto sdk = std::make_unique<ScriptedPublisherSdk>();
  ScriptedPublisherSdk& ref = *sdk;
  SetCurrent(std::move(sdk));
  return ref;
}

std::unique_ptr<ScriptedPublisherSdk> ScriptedPublisherSdk::FromScript(std::string_view json, std::string& error) {
  nlohmann::json script = nlohmann::json::parse(json, nullptr, false);
  if (script.is_discarded() || !script.is_object()) {
    error = "the publisher SDK script is not a JSON object";
    return nullptr;
  }
  auto sdk = std::make_unique<ScriptedPublisherSdk>();
  try {
    if (script.contains("device_id")) sdk->SetDeviceId(script.at("device_id").get<std::string>());
    if (script.contains("online")) {
      for (const auto& [key, value] : script.at("online").items()) sdk->SetOnlineParam(key, value.get<std::string>());
    }
    if (script.contains("ready")) {
      for (const auto& [unit, value] : script.at("ready").items()) sdk->SetReady(unit, value.get<bool>());
    }
    if (script.contains("loads")) {
      std::string loads = script.at("loads").get<std::string>();
      if (loads == "loaded") {
        sdk->SetLoadAnswer(LoadAnswer::Loaded);
      } else if (loads == "failed") {
        sdk->SetLoadAnswer(LoadAnswer::Failed);
      } else if (loads != "none") {
        error = fmt::format("the publisher SDK script's loads must be loaded, failed or none, not '{}'", loads);
        return nullptr;
      }
    }
    if (script.contains("shows")) {
      for (const auto& show : script.at("shows")) {
        ShowOutcome outcome;
        if (!ReadShow(show.get<std::string>(), outcome)) {
          error = fmt::format("unknown show outcome '{}' in the publisher SDK script", show.get<std::string>());
          return nullptr;
        }
        sdk->ScriptNextShow(outcome);
      }
    }
    if (script.contains("extra_data")) {
      const auto& extra = script.at("extra_data");
      sdk->PostExtraData(extra.is_string() ? extra.get<std::string>() : extra.dump());
    }
  } catch (const nlohmann::json::exception& e) {
    error = fmt::format("the publisher SDK script has a member of the wrong type: {}", e.what());
    return nullptr;
  }
  return sdk;
}

void ScriptedPublisherSdk::SetReady(std::string unit, bool ready) { ready_[std::move(unit)] = ready; }
void ScriptedPublisherSdk::SetOnlineParam(std::string key, std::string value) {
  online_[std::move(key)] = std::move(value);
}
void ScriptedPublisherSdk::SetDeviceId(std::string id) { deviceId_ = std::move(id); }
void ScriptedPublisherSdk::ScriptNextShow(ShowOutcome outcome) { shows_.push_back(outcome); }
void ScriptedPublisherSdk::SetLoadAnswer(LoadAnswer answer) { loads_ = answer; }

void ScriptedPublisherSdk::PostExtraData(std::string json) { Post(PelagoNative::kReceiveExtraData, std::move(json)); }

void ScriptedPublisherSdk::Post(std::string_view message, std::string text) {
  platform::NativeMessageQueue::Instance().Post(std::string(PelagoNative::kReceiverObject), std::string(message),
                                                std::move(text));
}

std::vector<std::string> ScriptedPublisherSdk::Described() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const Call& call : calls_) out.push_back(call.Describe());
  return out;
}

void ScriptedPublisherSdk::OnNew(Target target, int object) { calls_.push_back({target, object, "<init>", {}}); }

JavaValue ScriptedPublisherSdk::OnCall(Target target, int object, std::string_view method, const JavaArgs& args) {
  calls_.push_back({target, object, std::string(method), args});
  if (target == Target::OnlineConfig) {
    if (method == "uMengGetParamJson") {
      auto it = online_.find(ArgText(args, 0));
      return it == online_.end() ? std::string() : it->second;
    }
    return {};
  }
  if (target != Target::Helper) return {};
  if (method == "isReady" || method == "isReadyInterstitial" || method == "isReadyBanner" ||
      method == "isReadyNative") {
    auto it = ready_.find(ArgText(args, 0));
    return it != ready_.end() && it->second;
  }
  if (method == "GetDeviceID") return deviceId_;
  if (method == "loadBanner") {
    AnswerLoad(PelagoNative::kBannerLoaded, PelagoNative::kBannerFailedToLoad, ArgText(args, 1));
  } else if (method == "loadInterstitial") {
    AnswerLoad(PelagoNative::kInterstitialLoaded, PelagoNative::kInterstitialFailedToLoad, ArgText(args, 0));
  } else if (method == "loadReward") {
    AnswerLoad(PelagoNative::kRewardLoaded, PelagoNative::kRewardFailedToLoad, ArgText(args, 0));
  } else if (method == "showReward") {
    AnswerShow(ArgText(args, 0));
  }
  return {};
}

void ScriptedPublisherSdk::AnswerLoad(std::string_view loaded, std::string_view failed, const std::string& unit) {
  if (loads_ == LoadAnswer::Loaded) {
    ready_[unit] = true;
    Post(loaded, unit);
  } else if (loads_ == LoadAnswer::Failed) {
    Post(failed, unit);
  }
}

void ScriptedPublisherSdk::AnswerShow(const std::string& unit) {
  ShowOutcome outcome = ShowOutcome::Rewarded;
  if (!shows_.empty()) {
    outcome = shows_.front();
    shows_.pop_front();
  }
  switch (outcome) {
    case ShowOutcome::Rewarded:
    case ShowOutcome::Cancelled:
      ready_[unit] = false;  // a shown video is used up until the next load
      Post(PelagoNative::kRewardOpened, "");
      Post(PelagoNative::kRewardClosed, outcome == ShowOutcome::Rewarded ? "1" : "0");
      break;
    case ShowOutcome::OpenFailed:
      Post(PelagoNative::kRewardOpenFailed, "");
      break;
    case ShowOutcome::NoAnswer:
      break;
  }
}

}  // namespace tessel::publisher::sdk
