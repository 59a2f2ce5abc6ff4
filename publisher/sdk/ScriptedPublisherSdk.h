#pragma once
// ScriptedPublisherSdk: the SDK of tests and scripted runs. It records every call in order, answers the
// ready checks, the online values and the device id from its script, and answers loads and shows with the
// SDK's messages, posted to the receiver (PelagoNative::kReceiverObject) and so delivered between frames
// only, in the order posted.
//
// A run's script (the file named by PelagoSdkConfig::kSdkScriptKey) is one JSON object, every member
// optional:
//   {"device_id": "id1,id2", "online": {"Advrecovery": "7"}, "ready": {"BrinmoorRV": true},
//    "loads": "loaded" | "failed" | "none", "shows": ["rewarded", "cancelled", "open_failed", "no_answer"],
//    "extra_data": {...} or "text"}
// The extra data is posted as the SDK starts.

#include "platform/JavaValue.h"
#include "publisher/sdk/PublisherSdk.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tessel::publisher::sdk {

class ScriptedPublisherSdk : public PublisherSdk {
 public:
  // What a rewarded video does when shown.
  enum class ShowOutcome {
    Rewarded,    // opened, then closed with "1"
    Cancelled,   // opened, then closed with "0"
    OpenFailed,  // open failed
    NoAnswer,    // no message at all
  };
  // How loads answer: not at all (the default), loaded, or failed.
  enum class LoadAnswer { None, Loaded, Failed };

  struct Call {
    Target target;
    int object;          // the target's object number, from 1
    std::string method;  // "<init>" for the object's creation
    platform::JavaArgs args;
    // `helper#1 loadReward("BrinmoorRV")`; secrets are not masked here (tests only).
    std::string Describe() const;
  };

  // Makes a scripted SDK the SDK of this World and returns it (tests).
  static ScriptedPublisherSdk& Install();
  // From a script text; null and an error text when it is not a script.
  static std::unique_ptr<ScriptedPublisherSdk> FromScript(std::string_view json, std::string& error);

  // Ready checks of the unit (any of the four kinds); false until set.
  void SetReady(std::string unit, bool ready);
  void SetOnlineParam(std::string key, std::string value);
  void SetDeviceId(std::string id);
  // Outcomes of the next shows, in order; once used up, shows are rewarded.
  void ScriptNextShow(ShowOutcome outcome);
  void SetLoadAnswer(LoadAnswer answer);
  // Posts the extra data message now.
  void PostExtraData(std::string json);
  // Posts any message to the receiver.
  void Post(std::string_view message, std::string text);

  const std::vector<Call>& Calls() const { return calls_; }
  // Calls() as Describe() texts, for comparing a whole sequence.
  std::vector<std::string> Described() const;
  void ClearCalls() { calls_.clear(); }

  platform::JavaValue OnCall(Target target, int object, std::string_view method,
                             const platform::JavaArgs& args) override;

 protected:
  void OnNew(Target target, int object) override;

 private:
  void AnswerLoad(std::string_view loaded, std::string_view failed, const std::string& unit);
  void AnswerShow(const std::string& unit);

  std::vector<Call> calls_;
  std::map<std::string, bool, std::less<>> ready_;
  std::map<std::string, std::string, std::less<>> online_;
  std::string deviceId_;
  std::deque<ShowOutcome> shows_;
  LoadAnswer loads_ = LoadAnswer::None;
};

}  // namespace tessel::publisher::sdk
