#pragma once
// TickedComponents<T>: the per-world service behind a component class that the frame loop advances as a
// list (particle systems, audio sources, animators, directors, video players): the enabled components in
// the order they were first enabled, ticked in one or more frame phases. During a tick any component may be
// enabled or disabled, itself included: a removed entry is skipped and swept after the walk, an added one is
// ticked in the same walk.
//
//   class Directors final : public TickedComponents<PlayableDirector> {
//    public:
//     Directors() : TickedComponents({FramePhase::AfterUpdate}) {}
//    private:
//     void Tick(PlayableDirector& d, FramePhase) override { ... }
//   };
//   World::Current().Service<Directors>().Add(this);   // in OnEnable; Remove in OnDisable

#include "engine/World.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace engine {

template <class T>
class TickedComponents : public WorldService {
 public:
  ~TickedComponents() override {
    for (int id : tickers_) world_.RemoveTicker(id);
  }
  TickedComponents(const TickedComponents&) = delete;
  TickedComponents& operator=(const TickedComponents&) = delete;

  // Joins the list once, at its end.
  void Add(T* component) {
    if (std::find(list_.begin(), list_.end(), component) == list_.end()) list_.push_back(component);
  }
  void Remove(T* component) {
    for (auto& entry : list_) {
      if (entry == component) entry = nullptr;
    }
    if (!running_) std::erase(list_, nullptr);
  }

 protected:
  // Walks the list in each of `phases` of every frame.
  explicit TickedComponents(std::initializer_list<FramePhase> phases) : world_(World::Current()) {
    for (FramePhase phase : phases) tickers_.push_back(world_.AddTicker(phase, [this, phase] { Run(phase); }));
  }
  // One component's tick in `phase`; exceptions are the implementation's to guard.
  virtual void Tick(T& component, FramePhase phase) = 0;

 private:
  void Run(FramePhase phase) {
    running_ = true;
    for (size_t i = 0; i < list_.size(); ++i) {
      if (T* component = list_[i]) Tick(*component, phase);
    }
    running_ = false;
    std::erase(list_, nullptr);
  }

  World& world_;
  std::vector<int> tickers_;
  std::vector<T*> list_;
  bool running_ = false;
};

}  // namespace engine
