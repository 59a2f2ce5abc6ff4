#pragma once
// PelagoAdverManager: the receiver of the native SDK's messages (one text each). Each message it knows is
// written to the log and raised as the event of the same name; a message it does not know is dropped by
// the message queue with a log line. The receiver object ("PelagoAdverManager") is made at the first use
// of the class and kept across scene loads; it holds the run's SDK adapter, whose native objects so go with
// the run.

#include "engine/Engine.h"
#include "engine/UIEvent.h"
#include "platform/NativeMessageQueue.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PelagoSDKAdapter;

class PelagoAdverManager : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PelagoAdverManager, engine::MonoBehaviour)

 public:
  using MessageEvent = engine::UIEvent<std::string>;

  // The live receiver; made (and kept across loads) when there is none.
  static PelagoAdverManager* Instance();
  // The event raised by a message; asserts that the name is one of Messages().
  static MessageEvent& Event(std::string_view message);
  // Every message name the receiver takes: the ones the ad adapter handles and the ones only logged.
  static std::span<const std::string_view> Messages();

  // The run's SDK adapter (PelagoSDKAdapter::Instance).
  PelagoSDKAdapter& Adapter();

  PelagoAdverManager();
  ~PelagoAdverManager() override;
  void Awake() override;
  // Unregisters, drops every event's listeners and the adapter.
  void OnDestroy() override;

 private:
  std::unique_ptr<PelagoSDKAdapter> adapter_;
  std::vector<platform::NativeMessageQueue::Registration> registrations_;
};
