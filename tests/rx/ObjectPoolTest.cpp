#include "rx/ObjectPool.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Bullet : public MonoBehaviour {
  TESSEL_COMPONENT(Bullet, MonoBehaviour)
};
TESSEL_REGISTER(Bullet)

class BulletPool : public rx::ObjectPool<Bullet> {
 public:
  int made = 0;
  bool canMake = true;

 protected:
  Bullet* CreateInstance() override {
    if (!canMake) return nullptr;
    ++made;
    return GameObject::Create("Bullet" + std::to_string(made))->AddComponent<Bullet>();
  }
};

TEST(ObjectPool, RentReusesReturnedInstancesFirstInFirstOut) {
  World world;
  BulletPool pool;
  Bullet* a = pool.Rent();
  Bullet* b = pool.Rent();
  ASSERT_NE(a, b);
  EXPECT_TRUE(a->gameObject()->ActiveSelf());
  pool.Return(a);
  pool.Return(b);
  pool.Return(a);  // already waiting: not twice
  EXPECT_FALSE(a->gameObject()->ActiveSelf());
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_EQ(pool.Rent(), a);
  EXPECT_TRUE(a->gameObject()->ActiveSelf());
  EXPECT_EQ(pool.Rent(), b);
  EXPECT_EQ(pool.made, 2);

  // A waiting instance destroyed meanwhile is skipped.
  pool.Return(a);
  Destroy(a->gameObject());
  world.Step();
  EXPECT_EQ(pool.Count(), 0);
  Bullet* c = pool.Rent();
  EXPECT_NE(c, nullptr);
  EXPECT_EQ(pool.made, 3);
}

TEST(ObjectPool, PreloadFillsThePoolABatchAFrame) {
  World world;
  BulletPool pool;
  int done = 0;
  pool.PreloadAsync(5, 2).Subscribe([&] { ++done; });
  EXPECT_EQ(pool.Count(), 2);  // the first batch at once
  world.Step();
  EXPECT_EQ(pool.Count(), 4);
  EXPECT_EQ(done, 0);
  world.Step();
  EXPECT_EQ(pool.Count(), 5);
  EXPECT_EQ(done, 1);
  world.StepFrames(3);
  EXPECT_EQ(pool.made, 5);

  // Enough waiting already: done at once; a pool that can make nothing stops rather than spin.
  pool.PreloadAsync(3, 1).Subscribe([&] { ++done; });
  EXPECT_EQ(done, 2);
  pool.canMake = false;
  pool.PreloadAsync(10, 1).Subscribe([&] { ++done; });
  EXPECT_EQ(done, 3);
}

TEST(ObjectPool, DisposingAPreloadStopsItAndAGonePoolEndsIt) {
  World world;
  auto pool = std::make_unique<BulletPool>();
  rx::Disposable preload = pool->PreloadAsync(6, 1).Subscribe();
  world.Step();
  preload.Dispose();
  world.StepFrames(3);
  EXPECT_EQ(pool->Count(), 2);

  bool completed = false;
  pool->PreloadAsync(6, 1).Subscribe([] {}, [&] { completed = true; });
  pool.reset();
  world.Step();
  EXPECT_TRUE(completed);
}

TEST(ObjectPool, ClearAndDisposeDestroyTheWaitingInstances) {
  World world;
  BulletPool pool;
  Bullet* out = pool.Rent();
  pool.PreloadAsync(3, 3).Subscribe();
  std::vector<Ref<Bullet>> waiting;
  for (int i = 0; i < 3; ++i) waiting.emplace_back(pool.Rent());
  for (auto& w : waiting) pool.Return(w.Get());
  pool.Clear();
  world.Step();
  for (auto& w : waiting) EXPECT_FALSE(w);
  EXPECT_EQ(pool.Count(), 0);

  pool.Dispose();
  EXPECT_EQ(pool.Rent(), nullptr);
  Ref<Bullet> late(out);
  pool.Return(out);  // a retired pool destroys what comes back
  world.Step();
  EXPECT_FALSE(late);
}

}  // namespace
