// The recording bridge: calls recorded in order with their arguments, answers from the script, and
// messages that a scripted call posts arriving only at the next delivery.

#include "platform/JavaClass.h"
#include "platform/JavaObject.h"
#include "platform/NativeMessageQueue.h"
#include "platform/RecordingNativeBridge.h"

#include "engine/PerWorld.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class RecordingNativeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::StartNewWorldGeneration();
    auto fake = std::make_unique<RecordingNativeBridge>();
    bridge_ = fake.get();
    NativeBridge::SetInstance(std::move(fake));
  }
  void TearDown() override { engine::StartNewWorldGeneration(); }
  RecordingNativeBridge* bridge_ = nullptr;
};

TEST_F(RecordingNativeBridgeTest, CallsAreRecordedInOrderWithTheirArguments) {
  std::string h, n;  // object ids are unique over the process, so the expected texts take them as made
  {
    JavaObject helper("sdk.Helper");
    h = std::to_string(helper.Id());
    helper.Call("init", "app-id", "0", "");
    helper.Call("loadReward", "UnitRV");
    JavaClass("plugin.utility").CallStatic("ShowReviewPage");
    JavaObject notifications("plugin.localNotification");
    n = std::to_string(notifications.Id());
    notifications.Call("sendNotification", std::int64_t{0}, 1, "Title", "Come back", 86'400'000);
  }
  EXPECT_EQ(bridge_->Described(),
            (std::vector<std::string>{
                "new sdk.Helper() #" + h,
                "#" + h + " sdk.Helper.init(\"app-id\", \"0\", \"\")",
                "#" + h + " sdk.Helper.loadReward(\"UnitRV\")",
                "static plugin.utility.ShowReviewPage()",
                "new plugin.localNotification() #" + n,
                "#" + n + " plugin.localNotification.sendNotification(0L, 1, \"Title\", \"Come back\", 86400000)",
                "release #" + n,
                "release #" + h,
            }));
  ASSERT_EQ(bridge_->Calls().size(), 8u);
  EXPECT_EQ(bridge_->Calls()[5].args[0].GetType(), JavaValue::Type::Long);
  EXPECT_EQ(bridge_->Calls()[5].args[1].GetType(), JavaValue::Type::Int);
}

TEST_F(RecordingNativeBridgeTest, ScriptedResultsAndDefaultsForTheRest) {
  bridge_->SetResult("sdk.Helper", "isReady", true);
  bridge_->SetResult("sdk.Config", "getParam", "7");
  JavaObject helper("sdk.Helper");
  EXPECT_TRUE(helper.Call<bool>("isReady", "UnitRV"));
  EXPECT_FALSE(helper.Call<bool>("isReadyInterstitial", "UnitIV")) << "unscripted reads as false";
  EXPECT_EQ(JavaClass("sdk.Config").CallStatic<std::string>("getParam", "key"), "7");
  EXPECT_EQ(JavaClass("sdk.Config").CallStatic<std::string>("other"), "");
  EXPECT_EQ(JavaClass("sdk.Config").CallStatic<float>("GetDpi"), 0.0f);

  int calls = 0;
  bridge_->SetHandler("sdk.Helper", "GetDeviceID", [&](const JavaCall& call) -> JavaValue {
    ++calls;
    EXPECT_EQ(call.kind, JavaCall::Kind::Instance);
    return calls == 1 ? JavaValue("id1,id2") : JavaValue();
  });
  EXPECT_EQ(helper.Call<std::string>("GetDeviceID"), "id1,id2");
  EXPECT_EQ(helper.Call<std::string>("GetDeviceID"), "");

  bridge_->SetHandler("sdk.Helper", "crash",
                      [](const JavaCall&) -> JavaValue { throw JavaException("java.lang.RuntimeException"); });
  EXPECT_THROW(helper.Call("crash"), JavaException);
}

TEST_F(RecordingNativeBridgeTest, MessagesPostedByACallArriveOnlyAtTheNextDeliveryInOrder) {
  std::vector<std::string> received;
  auto& queue = NativeMessageQueue::Instance();
  auto opened = queue.Register("AdReceiver", "onOpened", [&](const std::string& t) { received.push_back("opened " + t); });
  auto closed = queue.Register("AdReceiver", "onClosed", [&](const std::string& t) { received.push_back("closed " + t); });
  bridge_->SetHandler("sdk.Helper", "showReward", [&](const JavaCall&) {
    queue.Post("AdReceiver", "onOpened", "");
    queue.Post("AdReceiver", "onClosed", "1");
    EXPECT_EQ(queue.DeliverPending(), 0u) << "no delivery inside a call";
    return JavaValue();
  });

  JavaObject helper("sdk.Helper");
  helper.Call("showReward", "UnitRV", "");
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(queue.DeliverPending(), 2u);
  EXPECT_EQ(received, (std::vector<std::string>{"opened ", "closed 1"}));
}

}  // namespace
}  // namespace platform
