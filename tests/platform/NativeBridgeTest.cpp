// The native bridge of a run: calls by class and method name reach registered stand-ins with their
// arguments, results come back typed, Java-side errors reach the caller, and each World starts over.

#include "platform/JavaClass.h"
#include "platform/JavaObject.h"
#include "platform/StandInBridge.h"

#include "engine/PerWorld.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr const char* kUtility = "test.bridge.utility";
constexpr const char* kNotification = "test.bridge.localNotification";

int gUtilityInstances = 0;

// Answers GetDpi and echoes every argument back as text, so a test sees exactly what arrived.
class UtilityStandIn : public JavaStandIn {
 public:
  UtilityStandIn() { ++gUtilityInstances; }
  JavaValue CallStatic(std::string_view method, const JavaArgs& args) override {
    if (method == "GetDpi") return 320.0f;
    if (method == "Describe") {
      std::string out;
      for (const JavaValue& a : args) out += a.Describe() + ";";
      return out;
    }
    if (method == "Count") return ++count_;
    if (method == "IsReady") return JavaValue::Arg<std::string>(args, 0) == "unit";
    if (method == "Fail") throw JavaException("java.lang.IllegalStateException: not now");
    if (method == "Nothing") return {};
    return JavaStandIn::CallStatic(method, args);
  }
  std::unique_ptr<JavaStandInObject> NewObject(const JavaArgs&) override { return nullptr; }

 private:
  int count_ = 0;
};

// Objects that remember what was scheduled on them.
class NotificationStandIn : public JavaStandIn {
 public:
  class Object : public JavaStandInObject {
   public:
    JavaValue Call(std::string_view method, const JavaArgs& args) override {
      if (method == "sendNotification") {
        scheduled_.push_back(JavaValue::Arg<std::int32_t>(args, 1));
        return {};
      }
      if (method == "scheduledCount") return static_cast<std::int32_t>(scheduled_.size());
      return JavaStandInObject::Call(method, args);
    }

   private:
    std::vector<int> scheduled_;
  };
  std::unique_ptr<JavaStandInObject> NewObject(const JavaArgs&) override { return std::make_unique<Object>(); }
};

RegisterJavaStandIn gUtility(kUtility, [] { return std::make_unique<UtilityStandIn>(); });
RegisterJavaStandIn gNotification(kNotification, [] { return std::make_unique<NotificationStandIn>(); });

class NativeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::StartNewWorldGeneration(); }
  void TearDown() override { engine::StartNewWorldGeneration(); }
};

TEST_F(NativeBridgeTest, StaticCallsReachTheStandInWithTypedArgumentsAndResults) {
  JavaClass utility(kUtility);
  EXPECT_EQ(utility.CallStatic<float>("GetDpi"), 320.0f);
  EXPECT_EQ(utility.CallStatic<std::string>("Describe", 1, std::int64_t{86'400'000}, 1.5f, true, "text",
                                            std::string("a\"b")),
            "1;86400000L;1.5f;true;\"text\";\"a\\\"b\";");
  EXPECT_TRUE(utility.CallStatic<bool>("IsReady", "unit"));
  EXPECT_FALSE(utility.CallStatic<bool>("IsReady", "other"));
  EXPECT_EQ(utility.CallStatic<std::string>("Nothing"), "") << "a null string reads as empty";
  utility.CallStatic("Nothing");
}

TEST_F(NativeBridgeTest, JavaSideErrorsReachTheCaller) {
  JavaClass utility(kUtility);
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* fragment;
  };
  const Case cases[] = {
      {"unknown class", [] { JavaClass("no.such.Class").CallStatic("x"); }, "ClassNotFoundException"},
      {"unknown method", [&] { utility.CallStatic("NoSuchMethod"); }, "NoSuchMethodError"},
      {"thrown by the method", [&] { utility.CallStatic("Fail"); }, "IllegalStateException"},
      {"missing argument", [&] { utility.CallStatic<bool>("IsReady"); }, "missing argument"},
      {"wrong result type", [&] { utility.CallStatic<int>("GetDpi"); }, "result is float"},
      {"class without a constructor", [] { JavaObject o(kUtility); }, "<init>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no exception";
    } catch (const JavaException& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

TEST_F(NativeBridgeTest, ObjectsKeepTheirOwnStateUntilReleased) {
  JavaObject a(kNotification);
  JavaObject b(kNotification);
  a.Call("sendNotification", std::int64_t{0}, 1, "title", "comment", 86'400'000);
  a.Call("sendNotification", std::int64_t{0}, 2, "title", "comment", 86'400'000);
  EXPECT_EQ(a.Call<int>("scheduledCount"), 2);
  EXPECT_EQ(b.Call<int>("scheduledCount"), 0);
  EXPECT_THROW(a.Call("unknown"), JavaException);

  auto& bridge = static_cast<StandInBridge&>(NativeBridge::Instance());
  EXPECT_EQ(bridge.LiveObjects(), 2u);
  JavaObject moved = std::move(a);
  EXPECT_EQ(moved.Call<int>("scheduledCount"), 2);
  moved.Release();
  EXPECT_EQ(bridge.LiveObjects(), 1u);
  EXPECT_THROW(moved.Call("scheduledCount"), JavaException);
}

TEST_F(NativeBridgeTest, EachWorldMakesFreshStandInsAndAnOldHandleCannotTouchNewObjects) {
  JavaClass utility(kUtility);
  EXPECT_EQ(utility.CallStatic<int>("Count"), 1);
  EXPECT_EQ(utility.CallStatic<int>("Count"), 2);
  auto old = std::make_unique<JavaObject>(kNotification);
  int before = gUtilityInstances;

  engine::StartNewWorldGeneration();
  EXPECT_EQ(utility.CallStatic<int>("Count"), 1) << "the stand-in starts over";
  EXPECT_EQ(gUtilityInstances, before + 1);
  JavaObject fresh(kNotification);
  EXPECT_NE(fresh.Id(), old->Id());
  old.reset();  // releasing a previous World's object leaves this World's alone
  EXPECT_EQ(fresh.Call<int>("scheduledCount"), 0);
}

TEST_F(NativeBridgeTest, AClassAddedToOneBridgeServesOnlyThatBridge) {
  StandInBridge bridge;
  bridge.AddClass("only.here", std::make_unique<UtilityStandIn>());
  EXPECT_EQ(bridge.CallStatic("only.here", "GetDpi").As<float>(), 320.0f);
  EXPECT_THROW(JavaClass("only.here").CallStatic("GetDpi"), JavaException);
  EXPECT_TRUE(StandInBridge::IsRegistered(kUtility));
  EXPECT_FALSE(StandInBridge::IsRegistered("only.here"));
}

TEST_F(NativeBridgeTest, InCallIsTrueOnlyDuringACall) {
  StandInBridge bridge;
  class Probe : public JavaStandIn {
   public:
    JavaValue CallStatic(std::string_view, const JavaArgs&) override { return NativeBridge::InCall(); }
  };
  bridge.AddClass("probe", std::make_unique<Probe>());
  EXPECT_FALSE(NativeBridge::InCall());
  EXPECT_TRUE(bridge.CallStatic("probe", "x").As<bool>());
  EXPECT_THROW(bridge.CallStatic("missing", "x"), JavaException);
  EXPECT_FALSE(NativeBridge::InCall()) << "an exception does not leave the bridge marked busy";
}

}  // namespace
}  // namespace platform
