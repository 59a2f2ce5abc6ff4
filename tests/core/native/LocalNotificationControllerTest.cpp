#include "core/native/LocalNotificationController.h"
#include "engine/Engine.h"

#include "core/TextData.h"
#include "platform/RecordingNativeBridge.h"

#include <gtest/gtest.h>

using namespace engine;
using tessel::utility::LocalNotificationController;
using tessel::utility::TextData;

namespace {

TEST(LocalNotificationController, WithdrawsAtStartSchedulesInBackgroundWithdrawsOnReturn) {
  World world;
  auto bridge = std::make_unique<platform::RecordingNativeBridge>();
  platform::RecordingNativeBridge* recorder = bridge.get();
  platform::NativeBridge::SetInstance(std::move(bridge));
  Config::Set("system_language", "English");
  GameObject* texts = GameObject::Create("TextData");
  texts->SetActive(false);
  texts->AddComponent<TextData>()->_Json = R"({"Text": {"LocalNotification": "Your stages miss you"}})";
  texts->SetActive(true);
  GameObject::Create("Notifications")->AddComponent<LocalNotificationController>();

  // The instance calls on the notification class, as "method arg arg ...".
  auto methods = [&] {
    std::vector<std::string> out;
    for (const platform::JavaCall& c : recorder->Calls()) {
      if (c.kind != platform::JavaCall::Kind::Instance) continue;
      EXPECT_EQ(c.className, "com.app.tesselbridge.localNotification");
      std::string line = c.method;
      for (const platform::JavaValue& a : c.args) line += " " + a.Describe();
      out.push_back(line);
    }
    recorder->ClearCalls();
    return out;
  };
  world.Step();
  EXPECT_EQ(methods(), (std::vector<std::string>{"clearNotification 1"}));
  for (int round = 0; round < 2; ++round) {
    world.SendApplicationPause(true);
    EXPECT_EQ(methods(), (std::vector<std::string>{
                             "sendNotification 0L 1 \"Tessel\" \"Your stages miss you\" 86400000"}));
    world.SendApplicationPause(false);
    EXPECT_EQ(methods(), (std::vector<std::string>{"clearNotification 1"}));
  }
  Config::Unset("system_language");
}

}  // namespace
