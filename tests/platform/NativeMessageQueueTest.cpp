// Native messages: held until the delivery between frames, delivered in order only to registered
// receivers, and robust to receivers that throw, register, unregister or post while they run.

#include "platform/NativeMessageQueue.h"

#include "engine/Log.h"
#include "engine/PerWorld.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class NativeMessageQueueTest : public ::testing::Test {
 protected:
  NativeMessageQueue::Registration Record(const std::string& object, const std::string& method,
                                          const std::string& tag = "") {
    return queue_.Register(object, method, [this, method, tag](const std::string& text) {
      received_.push_back(tag + method + "(" + text + ")");
    });
  }
  NativeMessageQueue queue_;
  std::vector<std::string> received_;
};

TEST_F(NativeMessageQueueTest, MessagesWaitForDeliveryAndArriveInOrder) {
  auto a = Record("Receiver", "onLoaded");
  auto b = Record("Receiver", "onClosed");
  queue_.Post("Receiver", "onLoaded", "x");
  queue_.Post("Receiver", "onClosed", "1");
  queue_.Post("Receiver", "onLoaded", "y");
  EXPECT_TRUE(received_.empty());
  EXPECT_EQ(queue_.PendingCount(), 3u);
  EXPECT_EQ(queue_.DeliverPending(), 3u);
  EXPECT_EQ(received_, (std::vector<std::string>{"onLoaded(x)", "onClosed(1)", "onLoaded(y)"}));
  EXPECT_EQ(queue_.DeliverPending(), 0u);
}

TEST_F(NativeMessageQueueTest, OnlyRegisteredNamesReceiveAndTheRestIsLoggedWithoutItsText) {
  auto a = Record("Receiver", "onLoaded");
  engine::LogCapture log;
  queue_.Post("Receiver", "onUnknown", "secret-token");
  queue_.Post("Other", "onLoaded", "secret-token");
  queue_.Post("receiver", "onLoaded", "case matters");
  EXPECT_EQ(queue_.DeliverPending(), 3u);
  EXPECT_TRUE(received_.empty());
  EXPECT_TRUE(log.Contains("Receiver.onUnknown has no receiver", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("Other.onLoaded has no receiver"));
  EXPECT_FALSE(log.Contains("secret-token"));
}

TEST_F(NativeMessageQueueTest, EveryReceiverOfANameGetsItInRegistrationOrder) {
  auto first = Record("Receiver", "onRewarded", "first:");
  auto second = Record("Receiver", "onRewarded", "second:");
  queue_.Post("Receiver", "onRewarded", "1");
  queue_.DeliverPending();
  EXPECT_EQ(received_, (std::vector<std::string>{"first:onRewarded(1)", "second:onRewarded(1)"}));
}

TEST_F(NativeMessageQueueTest, ARegistrationEndsWithItsHandle) {
  auto kept = Record("Receiver", "onLoaded", "kept:");
  {
    auto gone = Record("Receiver", "onLoaded", "gone:");
    EXPECT_TRUE(gone.Active());
  }
  auto moved = Record("Receiver", "onClosed");
  NativeMessageQueue::Registration holder = std::move(moved);
  EXPECT_FALSE(moved.Active());  // NOLINT: checking the moved-from state on purpose
  EXPECT_TRUE(holder.Active());
  queue_.Post("Receiver", "onLoaded", "");
  queue_.Post("Receiver", "onClosed", "");
  queue_.DeliverPending();
  EXPECT_EQ(received_, (std::vector<std::string>{"kept:onLoaded()", "onClosed()"}));
}

TEST_F(NativeMessageQueueTest, MessagesPostedDuringDeliveryWaitForTheNextOne) {
  auto relay = queue_.Register("Receiver", "first", [&](const std::string&) {
    received_.push_back("first");
    queue_.Post("Receiver", "second", "");
    EXPECT_EQ(queue_.DeliverPending(), 0u) << "no nested delivery";
  });
  auto second = Record("Receiver", "second");
  queue_.Post("Receiver", "first", "");
  EXPECT_EQ(queue_.DeliverPending(), 1u);
  EXPECT_EQ(received_, (std::vector<std::string>{"first"}));
  EXPECT_EQ(queue_.DeliverPending(), 1u);
  EXPECT_EQ(received_.back(), "second()");
}

TEST_F(NativeMessageQueueTest, AReceiverUnregisteredByAnEarlierMessageGetsNothingMore) {
  NativeMessageQueue::Registration victim = Record("Receiver", "onClosed");
  auto killer = queue_.Register("Receiver", "onOpened", [&](const std::string&) { victim.Reset(); });
  queue_.Post("Receiver", "onOpened", "");
  queue_.Post("Receiver", "onClosed", "");
  engine::LogCapture log;
  queue_.DeliverPending();
  EXPECT_TRUE(received_.empty());
}

TEST_F(NativeMessageQueueTest, AThrowingReceiverIsLoggedAndDeliveryGoesOn) {
  auto bad = queue_.Register("Receiver", "a", [](const std::string&) { throw std::runtime_error("broken"); });
  auto good = Record("Receiver", "b");
  queue_.Post("Receiver", "a", "");
  queue_.Post("Receiver", "b", "");
  engine::LogCapture log;
  EXPECT_EQ(queue_.DeliverPending(), 2u);
  EXPECT_TRUE(log.Contains("broken", engine::LogLevel::Error));
  EXPECT_EQ(received_, (std::vector<std::string>{"b()"}));
}

TEST_F(NativeMessageQueueTest, ClearDropsMessagesAndReceiversAndOutlivedHandlesAreHarmless) {
  auto a = Record("Receiver", "onLoaded");
  queue_.Post("Receiver", "onLoaded", "");
  queue_.Clear();
  EXPECT_EQ(queue_.PendingCount(), 0u);
  EXPECT_FALSE(a.Active());
  queue_.Post("Receiver", "onLoaded", "");
  engine::LogCapture log;
  queue_.DeliverPending();
  EXPECT_TRUE(received_.empty());
  a.Reset();

  NativeMessageQueue::Registration outlives;
  {
    NativeMessageQueue shortLived;
    outlives = shortLived.Register("R", "m", [](const std::string&) {});
  }
  EXPECT_FALSE(outlives.Active());
}

TEST(NativeMessageQueueInstanceTest, EachWorldStartsWithAnEmptyQueue) {
  auto& queue = NativeMessageQueue::Instance();
  bool got = false;
  auto r = queue.Register("R", "m", [&](const std::string&) { got = true; });
  queue.Post("R", "m", "");
  engine::StartNewWorldGeneration();
  EXPECT_EQ(queue.PendingCount(), 0u);
  queue.Post("R", "m", "");
  engine::LogCapture log;
  queue.DeliverPending();
  EXPECT_FALSE(got) << "receivers of the old World are gone";
}

}  // namespace
}  // namespace platform
