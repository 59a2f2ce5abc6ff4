#include "engine/Engine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* gCalls = nullptr;

class IProbeHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnProbe() = 0;
};

// Records each delivery and then runs its extra action.
class ProbeHandler : public MonoBehaviour, public IProbeHandler {
  TESSEL_COMPONENT(ProbeHandler, MonoBehaviour)

 public:
  std::string label;
  std::function<void()> then;
  void OnProbe() override {
    if (gCalls) gCalls->push_back(label);
    if (then) then();
  }
};
TESSEL_REGISTER(ProbeHandler, "test")

struct Handlers {
  GameObject* go = GameObject::Create("target");
  ProbeHandler* a = Add("a");
  ProbeHandler* b = Add("b");
  ProbeHandler* c = Add("c");
  ProbeHandler* Add(const char* label) {
    auto* h = go->AddComponent<ProbeHandler>();
    h->label = label;
    return h;
  }
};

using Seq = std::vector<std::string>;

TEST(ExecuteEvents, AListedDeliveryKeepsTheReceiversItStartedWith) {
  World world;
  Seq calls;
  gCalls = &calls;
  struct Case {
    const char* what;
    std::function<void(Handlers&)> arrange;
    Seq listed;  // ExecuteListed
    Seq live;    // Execute, which checks each handler at its turn
  };
  const Case cases[] = {
      {"first disables the second", [](Handlers& h) { h.a->then = [&h] { h.b->SetEnabled(false); }; },
       {"a", "b", "c"}, {"a", "c"}},
      {"first deactivates the object", [](Handlers& h) { h.a->then = [&h] { h.go->SetActive(false); }; },
       {"a", "b", "c"}, {"a"}},
      {"first enables a disabled one",
       [](Handlers& h) {
         h.b->SetEnabled(false);
         h.a->then = [&h] { h.b->SetEnabled(true); };
       },
       {"a", "c"}, {"a", "b", "c"}},
      {"first throws", [](Handlers& h) { h.a->then = [] { throw std::runtime_error("boom"); }; },
       {"a", "b", "c"}, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool listed : {true, false}) {
      Handlers h;
      c.arrange(h);
      calls.clear();
      LogCapture logs;
      auto call = [](IProbeHandler& handler) { handler.OnProbe(); };
      bool handled = listed ? ExecuteEvents::ExecuteListed<IProbeHandler>(h.go, call)
                            : ExecuteEvents::Execute<IProbeHandler>(h.go, call);
      EXPECT_TRUE(handled);
      EXPECT_EQ(calls, listed ? c.listed : c.live) << (listed ? "listed" : "live");
      Destroy(h.go);
    }
  }
  gCalls = nullptr;
}

TEST(ExecuteEvents, AListedDeliveryHasNoReceiversOnAnInactiveObjectAndSkipsDestroyedOnes) {
  World world;
  Seq calls;
  gCalls = &calls;
  Handlers h;
  h.a->then = [&h] { DestroyImmediate(h.b); };
  EXPECT_TRUE(ExecuteEvents::ExecuteListed<IProbeHandler>(h.go, [](IProbeHandler& x) { x.OnProbe(); }));
  EXPECT_EQ(calls, (Seq{"a", "c"}));
  calls.clear();
  h.go->SetActive(false);
  EXPECT_FALSE(ExecuteEvents::ExecuteListed<IProbeHandler>(h.go, [](IProbeHandler& x) { x.OnProbe(); }));
  EXPECT_TRUE(calls.empty());
  gCalls = nullptr;
}

}  // namespace
