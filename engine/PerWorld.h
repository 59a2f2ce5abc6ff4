#pragma once
// PerWorld<T>: process-wide state of the game (static flags, caches of singletons, the current service
// objects) that each World must see afresh, as a fresh launch of the app would. A slot holds one T per world:
// the first read in a new world makes it anew (value-initialised, or by the slot's maker) and drops the
// previous world's value, so no reset function can be forgotten and nothing runs at world creation.
//
//   engine::PerWorld<int> gCount;                                      // 0 in each world
//   engine::PerWorld<RandomGenerator> gGenerator([] { return RandomGenerator(ConfiguredSeed()); });
//   ++*gCount;  gGenerator->Next();  gCount.Get() = 3;
//
// Scalars read and assign through the slot as through the value (`Config::IsOnceRun = true;`,
// `if (Config::IsOnceRun)`). A read outside any world keeps the value of the last world; tests that use the
// services without a World call engine::StartNewWorldGeneration() to start from fresh values.
//
// Moving from engine::Resets: `T gX; ResetOnNewWorld r([] { gX = T{}; });` becomes `PerWorld<T> gX;` and
// uses of gX become *gX (or gX-> / gX.Get()); a reset that re-creates an object from the configuration
// becomes the slot's maker. Work that must run at every world's start (tickers), and the emptying of an object
// others hold by reference, is a WorldStartHook.
// Declare slots read from other static initialisers as function-local statics.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Moves on with each new World (and each StartNewWorldGeneration()); slots made in an older one are stale.
std::uint64_t WorldGeneration();
void StartNewWorldGeneration();

template <class T>
class PerWorld {
 public:
  PerWorld() = default;
  template <class Make>
    requires std::is_invocable_r_v<T, Make&> && std::is_move_constructible_v<T>
  explicit PerWorld(Make make) : make_(std::move(make)) {}
  PerWorld(const PerWorld&) = delete;
  PerWorld& operator=(const PerWorld&) = delete;

  // This world's value, made on its first read in this world.
  T& Get() const {
    if (generation_ != WorldGeneration()) {
      value_.reset();  // the last world's value goes before this world's is made
      if constexpr (std::is_move_constructible_v<T>) {
        if (make_) value_ = std::make_unique<T>(make_());
      }
      if (!value_) value_ = std::make_unique<T>();
      generation_ = WorldGeneration();
    }
    return *value_;
  }
  T& operator*() const { return Get(); }
  T* operator->() const { return &Get(); }
  operator T&() const { return Get(); }
  template <class U>
    requires std::is_assignable_v<T&, U&&>
  PerWorld& operator=(U&& value) {
    Get() = std::forward<U>(value);
    return *this;
  }

 private:
  std::function<T()> make_;
  mutable std::unique_ptr<T> value_;
  mutable std::uint64_t generation_ = 0;
};

// Runs `start` when each World is made (before its scenes exist; World::CurrentOrNull() is the new world) and
// at each StartNewWorldGeneration() outside a world (CurrentOrNull() is null), in registration order. For
// work, not state: the platform's frame pumps add their tickers so, and an object that callers hold by
// reference across worlds (the native message queue) is emptied so. Hooks registered by a hook run from
// the next world on.
class WorldStartHooks {
 public:
  static void Register(std::function<void()> start);
  static void RunAll();
};

// Registers a start hook from a static initialiser.
struct WorldStartHook {
  explicit WorldStartHook(std::function<void()> start) { WorldStartHooks::Register(std::move(start)); }
};

}  // namespace engine
