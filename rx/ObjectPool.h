#pragma once
// ObjectPool<T>: a pool of scene components (and their objects) kept for reuse. Rent hands out a pooled
// instance, or a new one from CreateInstance when none is free, and activates its object; Return
// deactivates it and keeps it for the next Rent, first in, first out. PreloadAsync fills the pool ahead
// of need, a batch a frame; Clear destroys the pooled instances; Dispose does that and retires the pool.
// Subclasses say how an instance is made and may change what renting, returning and clearing do.
//
//   class EnemyPool : public rx::ObjectPool<Enemy> {
//     Enemy* CreateInstance() override { return engine::Instantiate(prefab_, parent_); }
//   };
//   pool.PreloadAsync(8, 2).Subscribe();   // two a frame until eight wait in the pool

#include "engine/GameObject.h"
#include "engine/World.h"
#include "rx/Observable.h"
#include "rx/StreamScheduler.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace rx {

template <class T>
class ObjectPool {
 public:
  ObjectPool() : self_(std::make_shared<ObjectPool*>(this)) {}
  virtual ~ObjectPool() { *self_ = nullptr; }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Instances waiting in the pool (destroyed ones no longer count).
  int Count() const;
  bool IsDisposed() const { return disposed_; }

  // A pooled instance, else a new one; its object is active. Null when the pool is disposed or
  // CreateInstance made nothing.
  T* Rent();
  // Keeps `instance` for a later Rent, its object inactive. An instance already waiting is not added
  // twice; a null or destroyed one is ignored; after Dispose the instance is destroyed instead.
  void Return(T* instance);
  // Destroys every waiting instance (through OnClear); with `callOnBeforeRent`, each first gets
  // OnBeforeRent, as the engine's pools do for instances that expect to be woken before they go.
  void Clear(bool callOnBeforeRent = false);
  // Makes `threshold` new instances (at least one) at subscription and as many again on each later
  // frame, after Update, until `preloadCount` wait in the pool; then emits once and completes.
  // With enough waiting already, it emits at once. Disposing the subscription stops the filling.
  Observable<Unit> PreloadAsync(int preloadCount, int threshold);
  // Clears the pool; later Rent calls give null and returned instances are destroyed.
  void Dispose();

 protected:
  virtual T* CreateInstance() = 0;
  virtual void OnBeforeRent(T* instance) { instance->gameObject()->SetActive(true); }
  virtual void OnBeforeReturn(T* instance) { instance->gameObject()->SetActive(false); }
  virtual void OnClear(T* instance) { engine::Destroy(instance->gameObject()); }

 private:
  class PreloadEntry;
  // One batch of PreloadAsync; true when nothing is left to make.
  bool PreloadBatch(int preloadCount, int threshold);
  void DropDead();

  std::deque<engine::Ref<T>> queue_;
  bool disposed_ = false;
  std::shared_ptr<ObjectPool*> self_;  // emptied at destruction, so a running preload stops
};

// ---- templates -------------------------------------------------------------------------------------

template <class T>
class ObjectPool<T>::PreloadEntry final : public StreamScheduler::Entry {
 public:
  PreloadEntry(std::weak_ptr<ObjectPool*> pool, int preloadCount, int threshold, ObserverPtr<Unit> down)
      : pool_(std::move(pool)), preloadCount_(preloadCount), threshold_(threshold), down_(std::move(down)) {}
  void Tick() override {
    if (StreamScheduler::Frame() <= CreatedFrame()) return;
    auto pool = pool_.lock();
    if (pool && *pool && !(*pool)->PreloadBatch(preloadCount_, threshold_)) return;
    Finish();
    down_.Next(Unit{});
    down_.Completed();
  }

 private:
  void OnDisposed() override { down_.Release(); }
  std::weak_ptr<ObjectPool*> pool_;
  int preloadCount_;
  int threshold_;
  detail::Downstream<Unit> down_;
};

template <class T>
void ObjectPool<T>::DropDead() {
  std::erase_if(queue_, [](const engine::Ref<T>& ref) { return !ref || ref->IsDestroyPending(); });
}

template <class T>
int ObjectPool<T>::Count() const {
  return static_cast<int>(std::count_if(queue_.begin(), queue_.end(),
                                        [](const engine::Ref<T>& ref) { return ref && !ref->IsDestroyPending(); }));
}

template <class T>
T* ObjectPool<T>::Rent() {
  if (disposed_) return nullptr;
  T* instance = nullptr;
  while (!instance && !queue_.empty()) {
    engine::Ref<T> front = queue_.front();
    queue_.pop_front();
    if (front && !front->IsDestroyPending()) instance = front.Get();
  }
  if (!instance) instance = CreateInstance();
  if (!instance) return nullptr;
  OnBeforeRent(instance);
  return instance;
}

template <class T>
void ObjectPool<T>::Return(T* instance) {
  if (!instance || instance->IsDestroyPending()) return;
  if (disposed_) {
    OnClear(instance);
    return;
  }
  DropDead();
  if (std::any_of(queue_.begin(), queue_.end(), [&](const engine::Ref<T>& ref) { return ref.Get() == instance; })) {
    return;
  }
  OnBeforeReturn(instance);
  queue_.emplace_back(instance);
}

template <class T>
void ObjectPool<T>::Clear(bool callOnBeforeRent) {
  std::deque<engine::Ref<T>> waiting;
  waiting.swap(queue_);
  for (const engine::Ref<T>& ref : waiting) {
    T* instance = ref.Get();
    if (!instance || instance->IsDestroyPending()) continue;
    if (callOnBeforeRent) OnBeforeRent(instance);
    OnClear(instance);
  }
}

template <class T>
bool ObjectPool<T>::PreloadBatch(int preloadCount, int threshold) {
  if (disposed_) return true;
  int need = preloadCount - Count();
  for (int made = 0; need > 0 && made < std::max(threshold, 1); ++made, --need) {
    T* instance = CreateInstance();
    if (!instance) return true;  // nothing can be made: stop rather than try forever
    Return(instance);
  }
  return Count() >= preloadCount;
}

template <class T>
Observable<Unit> ObjectPool<T>::PreloadAsync(int preloadCount, int threshold) {
  std::weak_ptr<ObjectPool*> weak = self_;
  return Observable<Unit>([weak, preloadCount, threshold](ObserverPtr<Unit> observer) -> Disposable {
    auto pool = weak.lock();
    if (!pool || !*pool || (*pool)->PreloadBatch(preloadCount, threshold)) {
      observer->OnNext(Unit{});
      observer->OnCompleted();
      return Disposable();
    }
    return StreamScheduler::Current().Add(
        Phase::Update, std::make_shared<PreloadEntry>(weak, preloadCount, threshold, std::move(observer)));
  });
}

template <class T>
void ObjectPool<T>::Dispose() {
  Clear(false);
  disposed_ = true;
}

}  // namespace rx
