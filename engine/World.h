#pragma once
// World: the whole running game. It owns the scenes and their objects, steps the frame loop and keeps the
// time. One world exists at a time (World::Current()); a new World resets the game's process-wide state, so
// each starts like a fresh launch of the app.
//
// One frame, in order:
//   1. PreFrame: pending scene loads and unloads complete, then the PreFrame tickers (network, native
//      messages).
//   2. Start of components that have not started.
//   3. Fixed steps from a scaled-time accumulator (FixedDeltaTime each, at most 8 a frame): FixedUpdate of
//      every component, then the FixedStep tickers (the physics step and its contacts).
//   4. Start again (for components created during the fixed steps), then Update.
//   5. Routines and delayed calls, then the AfterUpdate tickers (stream timers), then the Tweens tickers.
//   6. LateUpdate, then the AfterLateUpdate tickers, then the immediate-mode GUI pass (OnGUI).
//   7. End of frame: routines waiting for it, then the EndOfFrame tickers.
//   8. Deferred destruction.
// Within a hook, components run by their class's execution order, then in hierarchy order (depth first,
// scenes in load order after the keep-alive scene).

#include "engine/Fwd.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

struct RoutineRecord;

enum class FramePhase { PreFrame, FixedStep, AfterUpdate, Tweens, AfterLateUpdate, EndOfFrame, kCount };

// Notified of changes that engine services (physics) follow.
class WorldObserver {
 public:
  virtual ~WorldObserver() = default;
  virtual void OnLayerChanged(GameObject& /*object*/) {}
  virtual void OnParentChanged(Transform& /*transform*/) {}
};

// A per-world service (the stream scheduler, the tween manager, physics); created on first use and
// destroyed with the world, after every object.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

// ---- the engine's object functions (more below the class) ----
// Destroys at the end of the frame (or after `delay` scaled seconds).
inline void Destroy(Object* object, float delay = 0);
inline void DestroyImmediate(Object* object);
// Moves the object's root to the keep-alive scene, which survives single scene loads.
inline void DontDestroyOnLoad(GameObject* object);
inline void DontDestroyOnLoad(Component* component);
// A copy of the object and its children, with references inside the copy pointing into the copy. Its
// Awake and OnEnable run before this returns.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

namespace Time {
struct Access;  // Time.cpp's way to the clock
}  // namespace Time

// Sections: construction - stepping - scenes and objects - application events - tickers and services (for
// the engine's services and the layers' schedulers) - the hook boundary. The object graph, scene requests,
// routines, delayed calls and the clock are the host's own: game code reaches them through GameObject,
// Transform, SceneManager, MonoBehaviour, Resources, Time and the object functions above.
//
// From inside a hook (and a ticker, a routine, a listener), never step the world (Step, StepFrames,
// StepSeconds) nor make or end a World: a frame runs to its end before the next begins. Everything a hook
// may ask for is queued where it needs to be: Destroy waits for the end of the frame, a scene load completes
// on a later frame, a ticker added during a walk of its phase runs from the next one.
class World {
 public:
  // ---- construction ----
  // `frameTime`: seconds per frame; from the configuration's "frame_time" (1/60 s) when not given.
  World();
  explicit World(double frameTime);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // ---- stepping (tests and the runner; never from inside a hook) ----
  void Step();
  void Step(double frameSeconds);
  void StepFrames(int frames);
  // Steps whole frames until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds);
  double FrameTime() const { return frameTime_; }
  void SetFrameTime(double seconds) { frameTime_ = seconds; }

  // ---- scenes and objects ----
  Scene* KeepAliveScene() const { return keepAlive_; }
  const std::vector<Scene*>& LoadedScenes() const { return loaded_; }
  // Every object of the loaded scenes, keep-alive scene first, depth first.
  template <class F>
  void ForEachObject(F&& f, bool includeInactive);

  // ---- application events ----
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // ---- tickers and services ----
  int AddTicker(FramePhase phase, std::function<void()> tick);
  void RemoveTicker(int id);
  template <class T>
  T& Service();
  void AddObserver(WorldObserver* observer);
  void RemoveObserver(WorldObserver* observer);

  // ---- the hook boundary ----
  // Runs `f`, catching and logging whatever it throws with the object's name.
  template <class F>
  static void Guard(const Object* where, const char* what, F&& f);
  static void LogException(const Object* where, const char* what, const char* message);

 private:
  // ---- host internals: for the engine classes below and the object functions ----
  friend class Component;
  friend class GameObject;
  friend class MonoBehaviour;
  friend class Resources;
  friend class SceneManager;
  friend class Transform;
  friend struct Time::Access;
  friend inline void Destroy(Object* object, float delay);
  friend inline void DestroyImmediate(Object* object);
  friend inline void DontDestroyOnLoad(GameObject* object);
  friend inline void DontDestroyOnLoad(Component* component);
  friend GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays);

  GameObject* CreateObject(std::string name, Transform* parent);
  Component* AttachComponent(GameObject& object, std::unique_ptr<Component> component);
  void SetObjectActive(GameObject& object, bool active);
  void OnEnabledChanged(Component& component);
  void Reparent(Transform& transform, Transform* parent, bool worldPositionStays);
  void MoveSibling(Transform& transform, int index);
  void LayerChanged(GameObject& object);
  void Destroy(Object* object, float delay);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject& object);
  GameObject* Instantiate(GameObject& original, Transform* parent, bool worldPositionStays);
  std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> RequestUnload(std::string_view name);
  Scene* ActiveScene() const { return active_; }
  void SetActiveScene(Scene* scene) { active_ = scene; }
  int AddSceneLoaded(SceneManager::LoadedHandler handler);
  int AddSceneUnloaded(SceneManager::UnloadedHandler handler);
  void RemoveSceneHandler(int id);
  GameObject* LoadTemplate(std::string_view path);

  // Routines and delayed calls (MonoBehaviour's).
  Coroutine StartRoutine(MonoBehaviour& owner, Routine routine);
  void StopRoutine(Coroutine coroutine);
  void StopRoutinesOf(const Component* owner);
  void AddInvoke(MonoBehaviour& owner, std::string_view method, float delay, float repeatRate);
  void CancelInvokes(const MonoBehaviour& owner, std::string_view method, bool all);
  bool HasInvoke(const MonoBehaviour& owner, std::string_view method) const;

  // The clock (read through engine::Time).
  struct TimeState {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double accumulator = 0;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
  };
  TimeState& GetTime() { return time_; }
  const TimeState& GetTime() const { return time_; }

 private:
  struct Ticker {
    int id;
    // Held apart from the list, so a ticker that adds tickers (the list grows and moves) or removes itself
    // finishes its own call intact.
    std::unique_ptr<std::function<void()>> tick;
    bool removed = false;
  };
  struct PendingSceneOp {
    bool load;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  struct Invocation {
    Ref<MonoBehaviour> owner;
    std::string method;
    double due;
    float repeat;
    bool cancelled;
    int frame;  // the frame it was made in: it fires at the earliest in the next one
  };
  struct HookEntry {
    Component* component;
    int order;
    int sequence;
  };

  void Init(double frameTime);
  void RunTickers(FramePhase phase);
  void ProcessSceneOps();
  void LoadNow(PendingSceneOp& op);
  void UnloadNow(Scene& scene);
  void RunPendingStarts();
  template <class Hook>
  void RunHookList(std::vector<Component*>& list, const char* name, Hook hook);
  void RebuildHookLists();
  void RunRoutines(bool endOfFrame);
  void RunInvokes();
  void ProcessDestroyQueue();
  bool IsLoadedTemplatePart(Object* object) const;
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ForgetComponent(Component& component);
  void WakeTree(std::vector<GameObject*> roots);
  void WakeComponents(std::vector<Ref<Component>>& batch);
  void SleepTree(GameObject& root);
  bool ParentActive(const GameObject& object) const;
  void SetSceneOfTree(GameObject& root, Scene* scene);
  void RemoveFromParentOrScene(GameObject& object);
  Scene* NewScene(std::string name, int buildIndex, int kind);
  void TraceObject(const char* verb, const GameObject& object);

  static World* current_;

  double frameTime_ = 1.0 / 60.0;
  TimeState time_;

  std::vector<std::unique_ptr<Scene>> scenes_;  // every scene ever made; unloaded ones stay as husks
  std::vector<Scene*> loaded_;
  Scene* keepAlive_ = nullptr;
  Scene* templates_ = nullptr;
  Scene* active_ = nullptr;
  std::vector<Scene*> buildTargets_;
  std::vector<std::pair<std::string, GameObject*>> templateCache_;

  std::vector<std::unique_ptr<GameObject>> objects_;

  std::vector<Component*> fixedList_, updateList_, lateList_, guiList_;
  std::vector<HookEntry> hookScratch_;
  bool hooksDirty_ = true;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> startScratch_;

  std::vector<PendingSceneOp> sceneOps_;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<std::unique_ptr<RoutineRecord>> routines_;
  int nextRoutineId_ = 1;
  std::vector<Invocation> invokes_;

  std::vector<Ticker> tickers_[static_cast<int>(FramePhase::kCount)];
  int nextTickerId_ = 1;
  std::vector<WorldObserver*> observers_;
  std::vector<std::pair<int, SceneManager::LoadedHandler>> loadedHandlers_;
  std::vector<std::pair<int, SceneManager::UnloadedHandler>> unloadedHandlers_;
  int nextHandlerId_ = 1;

  std::vector<std::pair<const std::type_info*, std::unique_ptr<WorldService>>> services_;
};

// ---- the engine's object functions ------------------------------------------------------------------

inline void Destroy(Object* object, float delay) { World::Current().Destroy(object, delay); }
inline void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) {
  if (object) World::Current().DontDestroyOnLoad(*object);
}
inline void DontDestroyOnLoad(Component* component) {
  if (component) World::Current().DontDestroyOnLoad(*component->gameObject());
}
// Instantiate at a position and rotation.
GameObject* Instantiate(GameObject* original, Vector3 position, Vector3 eulerAngles, Transform* parent = nullptr);
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false);

// The first component of type T (subclasses count) on an active object of the loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- templates -----------------------------------------------------------------------------------------

template <class T>
T& World::Service() {
  for (auto& [type, service] : services_) {
    if (*type == typeid(T)) return static_cast<T&>(*service);
  }
  auto created = std::make_unique<T>();
  T& ref = *created;
  services_.emplace_back(&typeid(T), std::move(created));
  return ref;
}

template <class F>
void World::ForEachObject(F&& f, bool includeInactive) {
  auto walkScene = [&](Scene* scene) {
    for (GameObject* root : scene->GetRootGameObjects()) root->ForEachInTree(f, includeInactive);
  };
  walkScene(keepAlive_);
  for (Scene* scene : loaded_) walkScene(scene);
}

template <class F>
void World::Guard(const Object* where, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogException(where, what, e.what());
  } catch (...) {
    LogException(where, what, "unknown exception");
  }
}

template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  GameObject* source = original->gameObject();
  size_t index = 0;
  for (; index < source->Components().size(); ++index) {
    if (source->Components()[index].get() == original) break;
  }
  GameObject* copy = Instantiate(source, parent, worldPositionStays);
  if (!copy || index >= copy->Components().size()) return nullptr;
  return dynamic_cast<T*>(copy->Components()[index].get());
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  World::Current().ForEachObject(
      [&](GameObject& go) {
        if (found) return;
        found = go.GetComponent<T>();
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  World::Current().ForEachObject(
      [&](GameObject& go) {
        for (const auto& c : go.Components()) {
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
      },
      includeInactive);
  return out;
}

}  // namespace engine
