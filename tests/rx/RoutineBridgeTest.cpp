#include "rx/RoutineBridge.h"

#include "tests/rx/Recorder.h"

#include <gtest/gtest.h>

using tessel::test::Events;
using tessel::test::Recorder;

namespace {

class Host : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Host, engine::MonoBehaviour)

 public:
  Recorder* recorder = nullptr;

  engine::Routine AwaitStream(rx::Observable<int> stream) {
    recorder->Add("waiting");
    std::optional<int> last = co_await rx::WaitForCompletion(stream);
    recorder->Add(last ? fmt::format("resumed with {}", *last) : std::string("resumed empty"));
  }
  engine::Routine TwoFrames() {
    recorder->Add("routine start");
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    recorder->Add("routine end");
  }
};

TESSEL_REGISTER(Host)

Host* MakeHost(Recorder& r) {
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  host->recorder = &r;
  return host;
}

TEST(RoutineBridge, ARoutineResumesAfterTheAwaitedStreamCompletesWithItsLastValue) {
  engine::World world;
  Recorder r;
  Host* host = MakeHost(r);
  rx::Subject<int> s;
  host->StartCoroutine(host->AwaitStream(s));
  world.Step();
  s.OnNext(4);
  s.OnNext(5);
  world.Step();
  s.OnCompleted();
  world.Step();
  host->StartCoroutine(host->AwaitStream(rx::Empty<int>()));  // ends at once: resumes next frame
  world.Step();
  EXPECT_EQ(r.Take(), (Events{"f0 waiting", "f3 resumed with 5", "f3 waiting", "f4 resumed empty"}));
}

TEST(RoutineBridge, AStoppedRoutineEndsItsSubscription) {
  engine::World world;
  Recorder r;
  Host* host = MakeHost(r);
  rx::Subject<int> s;
  host->StartCoroutine(host->AwaitStream(s));
  EXPECT_TRUE(s.HasObservers());
  host->gameObject()->SetActive(false);
  world.Step();
  EXPECT_FALSE(s.HasObservers());
}

TEST(RoutineBridge, ARoutineAsAStreamEmitsAtItsEndAndDisposingStopsIt) {
  engine::World world;
  Recorder r;
  Host* host = MakeHost(r);
  r.Watch<rx::Unit>(rx::FromCoroutine(host, [host] { return host->TwoFrames(); }), "a");
  rx::Disposable d = r.Watch<rx::Unit>(rx::FromCoroutine(host, [host] { return host->TwoFrames(); }), "b");
  world.Step();
  d.Dispose();
  world.StepFrames(3);
  EXPECT_EQ(r.Take(), (Events{"f0 routine start", "f0 routine start", "f2 routine end", "f2 a next ()", "f2 a done"}));
}

}  // namespace
