#include "engine/World.h"

#include "engine/Config.h"
#include "engine/Log.h"
#include "engine/MonoBehaviour.h"
#include "engine/PerWorld.h"
#include "engine/ProjectSettings.h"
#include "engine/RoutineRecord.h"
#include "engine/Trace.h"
#include "engine/render/GUI.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

World* World::current_ = nullptr;

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kTimeEpsilon = 1e-6;  // delays arrive as floats: 0.1f is a hair above 0.1
constexpr int kSceneNormal = 0, kSceneKeepAlive = 1, kSceneTemplates = 2;

// What a hook list entry points at once its component is gone: never started, so the walk skips it with the
// same one test as a disabled component. Made before any world numbers its objects.
class DeadHookEntry final : public Component {};
DeadHookEntry gDeadHookEntry;
}  // namespace

// ======================================================================================================
// [SECTION] Construction
// ======================================================================================================

World::World() { Init(Config::GetNumber(Config::kFrameTime, 1.0 / 60.0)); }

World::World(double frameTime) { Init(frameTime); }

void World::Init(double frameTime) {
  assert(!current_ && "one World at a time");
  current_ = this;
  frameTime_ = frameTime > 0 ? frameTime : 1.0 / 60.0;
  time_.fixedDeltaTime = static_cast<float>(Config::GetNumber("fixed_delta_time", 0.02));
  Object::ResetInstanceIds();
  StartNewWorldGeneration();
  ProjectSettings::Apply();
  keepAlive_ = NewScene("DontDestroyOnLoad", -1, kSceneKeepAlive);
  keepAlive_->loaded_ = true;
  templates_ = NewScene("Templates", -1, kSceneTemplates);
  // Objects made before any scene load land in an empty untitled scene, as in a fresh editor scene.
  Scene* untitled = NewScene("Untitled", -1, kSceneNormal);
  untitled->loaded_ = true;
  loaded_.push_back(untitled);
  active_ = untitled;
}

World::~World() {
  // Every object goes as at quitting: OnDisable and OnDestroy, keep-alive objects last. No frame runs
  // again, so the hook lists need no upkeep.
  fixedList_.clear();
  updateList_.clear();
  lateList_.clear();
  guiList_.clear();
  std::vector<Scene*> order(loaded_.begin(), loaded_.end());
  order.push_back(keepAlive_);
  order.push_back(templates_);
  for (Scene* scene : order) {
    while (!scene->roots_.empty()) DestroyObjectNow(*scene->roots_.back());
  }
  routines_.clear();
  while (!services_.empty()) services_.pop_back();
  current_ = nullptr;
}

World& World::Current() {
  assert(current_ && "no World exists");
  return *current_;
}

World* World::CurrentOrNull() { return current_; }

Scene* World::NewScene(std::string name, int buildIndex, int kind) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex, static_cast<Scene::Kind>(kind))));
  return scenes_.back().get();
}

void World::LogException(const Object* where, const char* what, const char* message) {
  std::string who = "?";
  if (const auto* c = dynamic_cast<const Component*>(where)) {
    who = (c->gameObject() ? c->gameObject()->Name() : std::string("?")) + " (" + c->GetClass().Name() + ")";
  } else if (where) {
    who = where->Name();
  }
  Log::Errorf("Exception in {} of {}: {}", what, who, message);
}

template <class Hook>
void World::RunHookList(std::vector<Component*>& list, const char* name, Hook hook) {
  if (hooksDirty_) RebuildHookLists();
  // Entries of components destroyed during the walk are replaced by gDeadHookEntry, never erased, and the
  // list is rebuilt only between walks, so its storage and length hold for the whole walk.
  Component* const* entries = list.data();
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = entries[i];
    // enableCalled_ is exactly "awake, enabled and active in the hierarchy", kept on the component itself;
    // runsFrameHooks_ is that and started_ in one flag.
    if (!c->runsFrameHooks_) continue;
    try {
      hook(c);
    } catch (const std::exception& e) {
      LogException(c, name, e.what());
    } catch (...) {
      LogException(c, name, "unknown exception");
    }
  }
}

// ======================================================================================================
// [SECTION] Frame loop
// ======================================================================================================

void World::Step() { Step(frameTime_); }

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void World::StepSeconds(double seconds) {
  double end = time_.unscaledTime + seconds - kTimeEpsilon;
  while (time_.unscaledTime < end) Step();
}

void World::Step(double frameSeconds) {
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(frameSeconds);
  t.unscaledTime += frameSeconds;
  double scaled = std::min(frameSeconds, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
  t.deltaTime = static_cast<float>(scaled);
  t.time += scaled;

  ProcessSceneOps();
  RunTickers(FramePhase::PreFrame);
  RunPendingStarts();

  t.accumulator += scaled;
  int steps = 0;
  while (t.accumulator + kTimeEpsilon >= t.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    t.inFixedStep = true;
    t.fixedTime += t.fixedDeltaTime;
    RunHookList(fixedList_, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
    RunTickers(FramePhase::FixedStep);
    t.inFixedStep = false;
    t.accumulator -= t.fixedDeltaTime;
    ++steps;
  }
  // Time that could not be stepped is dropped rather than carried into an ever-growing debt.
  if (steps == kMaxFixedStepsPerFrame) t.accumulator = std::min(t.accumulator, double(t.fixedDeltaTime));
  if (t.accumulator < 0) t.accumulator = 0;

  RunPendingStarts();
  RunHookList(updateList_, "Update", [](Component* c) { c->Update(); });
  RunRoutines(false);
  RunInvokes();
  RunTickers(FramePhase::AfterUpdate);
  RunTickers(FramePhase::Tweens);
  RunHookList(lateList_, "LateUpdate", [](Component* c) { c->LateUpdate(); });
  RunTickers(FramePhase::AfterLateUpdate);
  GUI::BeginPass();
  RunHookList(guiList_, "OnGUI", [](Component* c) { c->OnGUI(); });
  GUI::EndPass();
  RunRoutines(true);
  RunTickers(FramePhase::EndOfFrame);
  ProcessDestroyQueue();
}

int World::AddTicker(FramePhase phase, std::function<void()> tick) {
  int id = nextTickerId_++;
  tickers_[static_cast<int>(phase)].push_back(Ticker{id, std::make_unique<std::function<void()>>(std::move(tick))});
  return id;
}

void World::RemoveTicker(int id) {
  for (auto& list : tickers_) {
    for (auto& ticker : list) {
      if (ticker.id == id) ticker.removed = true;  // swept by RunTickers, never mid-walk
    }
  }
}

void World::RunTickers(FramePhase phase) {
  auto& list = tickers_[static_cast<int>(phase)];
  size_t count = list.size();  // tickers added during the walk start next frame
  bool sweep = false;
  for (size_t i = 0; i < count; ++i) {
    if (list[i].removed) {
      sweep = true;
      continue;
    }
    std::function<void()>* tick = list[i].tick.get();
    Guard(nullptr, "ticker", [tick] { (*tick)(); });
  }
  if (sweep) std::erase_if(list, [](const Ticker& t) { return t.removed; });
}

void World::AddObserver(WorldObserver* observer) { observers_.push_back(observer); }

void World::RemoveObserver(WorldObserver* observer) { std::erase(observers_, observer); }

void World::SendApplicationPause(bool paused) {
  std::vector<Ref<Component>> all;
  ForEachObject([&](GameObject& go) { for (auto& c : go.components_) all.emplace_back(c.get()); }, false);
  for (auto& c : all) {
    if (c) Guard(c.Get(), "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
}

void World::SendApplicationFocus(bool focused) {
  std::vector<Ref<Component>> all;
  ForEachObject([&](GameObject& go) { for (auto& c : go.components_) all.emplace_back(c.get()); }, false);
  for (auto& c : all) {
    if (c) Guard(c.Get(), "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
  }
}

// ======================================================================================================
// [SECTION] Per-frame hooks
// ======================================================================================================

void World::RebuildHookLists() {
  int sequence = 0;
  auto build = [&](std::vector<Component*>& list, unsigned bit) {
    hookScratch_.clear();
    ForEachObject(
        [&](GameObject& go) {
          for (auto& c : go.components_) {
            if (c->GetClass().Hooks() & bit) hookScratch_.push_back({c.get(), c->GetClass().ExecutionOrder(), sequence++});
          }
        },
        true);
    std::sort(hookScratch_.begin(), hookScratch_.end(), [](const HookEntry& a, const HookEntry& b) {
      return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    list.clear();
    for (const HookEntry& e : hookScratch_) list.push_back(e.component);
  };
  build(fixedList_, kHookFixedUpdate);
  build(updateList_, kHookUpdate);
  build(lateList_, kHookLateUpdate);
  build(guiList_, kHookOnGUI);
  hooksDirty_ = false;
}

void World::RunPendingStarts() {
  // Components woken by a Start start in the same pass.
  for (int guard = 0; guard < 64 && !pendingStarts_.empty(); ++guard) {
    startScratch_.swap(pendingStarts_);
    pendingStarts_.clear();
    std::stable_sort(startScratch_.begin(), startScratch_.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      int oa = a ? a->GetClass().ExecutionOrder() : 0, ob = b ? b->GetClass().ExecutionOrder() : 0;
      return oa < ob;
    });
    for (auto& ref : startScratch_) {
      Component* c = ref.Get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->IsActiveAndEnabled()) continue;  // queued again at its next OnEnable
      c->MarkStarted();
      Guard(c, "Start", [&] { c->Start(); });
    }
    startScratch_.clear();
  }
}

// ======================================================================================================
// [SECTION] Objects: creation, activation, hierarchy
// ======================================================================================================

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  go->worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = go;
  go->transform_ = transform.get();
  go->components_.push_back(std::move(transform));

  Scene* scene = parent ? parent->gameObject()->scene_ : (!buildTargets_.empty() ? buildTargets_.back() : active_);
  go->scene_ = scene;
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    scene->roots_.push_back(go);
  }
  hooksDirty_ = true;
  TraceObject("create", *go);
  if (ParentActive(*go)) WakeTree({go});
  return go;
}

bool World::ParentActive(const GameObject& object) const {
  if (Transform* parent = object.transform_->parent_) return parent->gameObject_->activeInHierarchy_;
  return object.scene_ && object.scene_->loaded_;
}

Component* World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = &object;
  object.components_.push_back(std::move(component));
  hooksDirty_ = true;
  if (object.activeInHierarchy_) {
    std::vector<Ref<Component>> batch{Ref<Component>(c)};
    WakeComponents(batch);
  }
  return c;
}

void World::WakeTree(std::vector<GameObject*> roots) {
  std::vector<GameObject*> woken;
  for (GameObject* root : roots) {
    if (!root->activeSelf_ || root->activeInHierarchy_) continue;
    struct Walker {
      std::vector<GameObject*>& out;
      void operator()(GameObject& go) {
        if (!go.activeSelf_) return;
        go.activeInHierarchy_ = true;
        out.push_back(&go);
        for (Transform* child : go.transform_->children_) (*this)(*child->gameObject_);
      }
    } walker{woken};
    walker(*root);
  }
  std::vector<Ref<Component>> batch;
  for (GameObject* go : woken) {
    for (auto& c : go->components_) batch.emplace_back(c.get());
  }
  WakeComponents(batch);
}

void World::WakeComponents(std::vector<Ref<Component>>& batch) {
  std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    return a->GetClass().ExecutionOrder() < b->GetClass().ExecutionOrder();
  });
  for (auto& ref : batch) {
    Component* c = ref.Get();
    if (!c || !c->gameObject_->activeInHierarchy_ || c->IsDestroyPending()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      Guard(c, "Awake", [&] { c->Awake(); });
    }
    c = ref.Get();
    if (!c || !c->enabled_ || c->enableCalled_ || !c->gameObject_->activeInHierarchy_) continue;
    c->SetEnableCalled(true);
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    if (ref && !c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      pendingStarts_.emplace_back(c);
    }
  }
}

void World::SleepTree(GameObject& root) {
  std::vector<GameObject*> sleeping;
  struct Walker {
    std::vector<GameObject*>& out;
    void operator()(GameObject& go) {
      if (!go.activeInHierarchy_) return;
      go.activeInHierarchy_ = false;
      out.push_back(&go);
      for (Transform* child : go.transform_->children_) (*this)(*child->gameObject_);
    }
  } walker{sleeping};
  walker(root);
  std::vector<Ref<Component>> batch;
  for (GameObject* go : sleeping) {
    for (auto& c : go->components_) {
      StopRoutinesOf(c.get());
      if (c->enableCalled_) batch.emplace_back(c.get());
    }
  }
  for (auto& ref : batch) {
    Component* c = ref.Get();
    if (!c || !c->enableCalled_) continue;
    c->SetEnableCalled(false);
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
  }
}

void World::SetObjectActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  if (active && ParentActive(object)) {
    WakeTree({&object});
  } else if (!active && object.activeInHierarchy_) {
    SleepTree(object);
  }
}

void World::OnEnabledChanged(Component& c) {
  if (!c.awoken_ || !c.gameObject_ || !c.gameObject_->activeInHierarchy_) return;
  if (c.enabled_ && !c.enableCalled_) {
    std::vector<Ref<Component>> batch{Ref<Component>(&c)};
    WakeComponents(batch);
  } else if (!c.enabled_ && c.enableCalled_) {
    c.SetEnableCalled(false);
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  }
}

namespace {
// Removes one entry, searching from the back: objects are most often destroyed newest first.
template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i] == item) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}
}  // namespace

void World::RemoveFromParentOrScene(GameObject& object) {
  Transform* t = object.transform_;
  if (t->parent_) {
    EraseOne(t->parent_->children_, t);
    t->parent_ = nullptr;
  } else if (object.scene_) {
    EraseOne(object.scene_->roots_, &object);
  }
}

void World::SetSceneOfTree(GameObject& root, Scene* scene) {
  root.ForEachInTree([&](GameObject& go) { go.scene_ = scene; }, true);
}

void World::Reparent(Transform& t, Transform* parent, bool worldPositionStays) {
  if (parent == t.parent_ && parent) return;
  if (parent && parent->IsChildOf(&t)) {
    Log::Errorf("Cannot make {} a child of its own descendant {}", t.gameObject_->Name(), parent->gameObject_->Name());
    return;
  }
  GameObject& go = *t.gameObject_;
  Vector3 position = t.Position();
  float rotation = t.WorldRotationZ();
  Vector3 scale = t.LossyScale();

  if (!parent && !t.parent_) return;  // already a root
  RemoveFromParentOrScene(go);
  Scene* scene = parent ? parent->gameObject_->scene_ : go.scene_;
  if (parent) {
    t.parent_ = parent;
    parent->children_.push_back(&t);
  } else {
    scene->roots_.push_back(&go);
  }
  if (scene != go.scene_) SetSceneOfTree(go, scene);

  if (worldPositionStays) {
    t.localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
    t.localEuler_.z = rotation - (parent ? parent->WorldRotationZ() : 0.0f);
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    t.localScale_ = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)};
  }
  t.Changed();
  hooksDirty_ = true;
  for (WorldObserver* o : observers_) o->OnParentChanged(t);

  bool shouldBeActive = go.activeSelf_ && ParentActive(go);
  if (shouldBeActive && !go.activeInHierarchy_) {
    WakeTree({&go});
  } else if (!shouldBeActive && go.activeInHierarchy_) {
    SleepTree(go);
  }
}

void World::MoveSibling(Transform& t, int index) {
  GameObject* go = t.gameObject_;
  auto move = [&](auto& list, auto item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
  };
  if (t.parent_) {
    move(t.parent_->children_, &t);
  } else if (go->scene_) {
    move(go->scene_->roots_, go);
  }
  hooksDirty_ = true;
}

void World::LayerChanged(GameObject& object) {
  for (WorldObserver* o : observers_) o->OnLayerChanged(object);
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = *object.transform_->Root()->gameObject_;
  if (root.scene_ == keepAlive_ || root.scene_ == templates_) return;
  std::erase(root.scene_->roots_, &root);
  keepAlive_->roots_.push_back(&root);
  SetSceneOfTree(root, keepAlive_);
  hooksDirty_ = true;
}

void World::TraceObject(const char* verb, const GameObject& object) {
  if (!Trace::Enabled() || object.scene_ == templates_) return;
  Trace::Emit("object", fmt::format("{} \"{}\" scene={}", verb, object.Name(), object.scene_ ? object.scene_->Name() : "-"));
}

// ======================================================================================================
// [SECTION] Destruction
// ======================================================================================================

bool World::IsLoadedTemplatePart(Object* object) const {
  if (!buildTargets_.empty() && buildTargets_.back() == templates_) return false;  // a template being built
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject_;
  if (!go || go->scene_ != templates_) return false;
  // The template cache still hands this object out: destroying it would leave Resources::Load a dead object.
  Log::Errorf("Destroying a loaded template ({}) is not allowed; destroy its copies instead", go->Name());
  return true;
}

void World::Destroy(Object* object, float delay) {
  if (!object || object->IsDestroyed() || IsLoadedTemplatePart(object)) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Errorf("Destroying the Transform of {} is not allowed; destroy the object instead",
                static_cast<Transform*>(object)->gameObject()->Name());
    return;
  }
  if (object->destroyPending_ && delay <= 0) return;
  if (delay <= 0) object->destroyPending_ = true;
  destroyQueue_.push_back(PendingDestroy{Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

void World::DestroyImmediate(Object* object) {
  if (!object || object->IsDestroyed() || IsLoadedTemplatePart(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Error("Destroying a Transform is not allowed; destroy the object instead");
      return;
    }
    DestroyComponentNow(*c);
  }
}

void World::ProcessDestroyQueue() {
  if (destroyQueue_.empty()) return;
  // Destroys requested by OnDestroy hooks run in this same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (destroyQueue_[i].due > time_.time + kTimeEpsilon) continue;
    Object* target = destroyQueue_[i].target.Get();
    destroyQueue_[i].target.Reset();
    if (!target) continue;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
      DestroyObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(target)) {
      DestroyComponentNow(*c);
    }
  }
  std::erase_if(destroyQueue_, [](const PendingDestroy& d) { return !d.target; });
}

void World::ForgetComponent(Component& c) {
  unsigned hooks = c.GetClass().Hooks();
  Component* dead = &gDeadHookEntry;
  if (hooks & kHookFixedUpdate) std::replace(fixedList_.begin(), fixedList_.end(), &c, dead);
  if (hooks & kHookUpdate) std::replace(updateList_.begin(), updateList_.end(), &c, dead);
  if (hooks & kHookLateUpdate) std::replace(lateList_.begin(), lateList_.end(), &c, dead);
  if (hooks & kHookOnGUI) std::replace(guiList_.begin(), guiList_.end(), &c, dead);
  StopRoutinesOf(&c);
  hooksDirty_ = true;
}

void World::DestroyComponentNow(Component& c) {
  GameObject& go = *c.gameObject_;
  c.destroyPending_ = true;
  if (c.enableCalled_) {
    c.SetEnableCalled(false);
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  }
  if (c.awoken_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  ForgetComponent(c);
  auto it = std::find_if(go.components_.begin(), go.components_.end(), [&](auto& p) { return p.get() == &c; });
  if (it != go.components_.end()) go.components_.erase(it);
}

void World::DestroyObjectNow(GameObject& root) {
  if (root.IsDestroyed()) return;
  root.destroyPending_ = true;
  if (root.activeInHierarchy_) SleepTree(root);
  std::vector<Ref<GameObject>> tree;
  root.ForEachInTree([&](GameObject& go) { tree.emplace_back(&go); go.destroyPending_ = true; }, true);
  for (auto& ref : tree) {
    if (!ref) continue;
    std::vector<Ref<Component>> components;
    for (auto& c : ref->components_) components.emplace_back(c.get());
    for (auto& c : components) {
      if (c && c->awoken_) Guard(c.Get(), "OnDestroy", [&] { c->OnDestroy(); });
    }
  }
  if (root.IsDestroyed()) return;  // an OnDestroy destroyed it first
  TraceObject("destroy", root);
  RemoveFromParentOrScene(root);
  // Children first, so that no object outlives its parent's storage.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* go = it->Get();
    if (!go) continue;
    for (auto& c : go->components_) ForgetComponent(*c);
    while (go->components_.size() > 1) go->components_.pop_back();
    go->transform_->children_.clear();
    size_t index = go->worldIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
    owned.reset();
  }
  hooksDirty_ = true;
}

// ======================================================================================================
// [SECTION] Scenes
// ======================================================================================================

std::shared_ptr<AsyncOperation> World::RequestLoad(std::string_view name, LoadSceneMode mode) {
  if (!SceneRegistry::Has(name)) {
    Log::Errorf("Scene '{}' couldn't be loaded because it is not in the build", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  sceneOps_.push_back(PendingSceneOp{true, std::string(name), mode, op});
  return op;
}

std::shared_ptr<AsyncOperation> World::RequestUnload(std::string_view name) {
  // An operation that could never complete would leave whoever waits on it waiting for ever.
  bool pendingLoad = std::any_of(sceneOps_.begin(), sceneOps_.end(), [&](const PendingSceneOp& p) {
    return p.load && p.name == name;
  });
  if (!SceneManager::GetSceneByName(name) && !pendingLoad) {
    Log::Errorf("Scene '{}' to unload is not loaded", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  sceneOps_.push_back(PendingSceneOp{false, std::string(name), LoadSceneMode::Additive, op});
  return op;
}

void World::ProcessSceneOps() {
  // Loads asked for while these complete (from the new scene's Awake, a loaded handler or a completion
  // callback) wait for the next frame, like every other load, so the scene that asked still gets its Start.
  size_t count = sceneOps_.size();
  for (; count > 0; --count) {
    PendingSceneOp op = std::move(sceneOps_.front());
    sceneOps_.erase(sceneOps_.begin());
    if (op.load) {
      LoadNow(op);
      continue;
    }
    Scene* scene = SceneManager::GetSceneByName(op.name);
    if (!scene) {
      Log::Errorf("Scene '{}' to unload is not loaded", op.name);
      continue;
    }
    UnloadNow(*scene);
    op.op->Complete();
  }
}

void World::UnloadNow(Scene& scene) {
  if (Trace::Enabled() && scene.buildIndex_ >= 0) Trace::Emit("scene", fmt::format("unload {}", scene.Name()));
  while (!scene.roots_.empty()) DestroyObjectNow(*scene.roots_.back());
  scene.loaded_ = false;
  std::erase(loaded_, &scene);
  if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front();
  auto handlers = unloadedHandlers_;
  for (auto& entry : handlers) Guard(nullptr, "sceneUnloaded", [&] { entry.second(scene); });
}

void World::LoadNow(PendingSceneOp& op) {
  int buildIndex = 0;
  const SceneBuilder* builder = SceneRegistry::Find(op.name, &buildIndex);
  if (op.mode == LoadSceneMode::Single) {
    std::vector<Scene*> old = loaded_;
    for (Scene* s : old) UnloadNow(*s);
  }
  Scene* scene = NewScene(op.name, buildIndex, kSceneNormal);
  loaded_.push_back(scene);
  if (op.mode == LoadSceneMode::Single || !active_) active_ = scene;
  if (Trace::Enabled()) {
    Trace::Emit("scene", fmt::format("load {} mode={}", op.name, op.mode == LoadSceneMode::Single ? "single" : "additive"));
  }
  buildTargets_.push_back(scene);
  Guard(nullptr, "scene builder", [&] { (*builder)(*scene); });
  buildTargets_.pop_back();
  scene->loaded_ = true;
  hooksDirty_ = true;
  WakeTree(scene->roots_);
  auto handlers = loadedHandlers_;
  for (auto& entry : handlers) Guard(nullptr, "sceneLoaded", [&] { entry.second(*scene, op.mode); });
  op.op->Complete();
}

int World::AddSceneLoaded(SceneManager::LoadedHandler handler) {
  loadedHandlers_.emplace_back(nextHandlerId_, std::move(handler));
  return nextHandlerId_++;
}

int World::AddSceneUnloaded(SceneManager::UnloadedHandler handler) {
  unloadedHandlers_.emplace_back(nextHandlerId_, std::move(handler));
  return nextHandlerId_++;
}

void World::RemoveSceneHandler(int id) {
  std::erase_if(loadedHandlers_, [&](auto& h) { return h.first == id; });
  std::erase_if(unloadedHandlers_, [&](auto& h) { return h.first == id; });
}

// ======================================================================================================
// [SECTION] Routines and delayed calls
// ======================================================================================================

Coroutine World::StartRoutine(MonoBehaviour& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.gameObject()->ActiveInHierarchy()) {
    Log::Warningf("Coroutine couldn't be started because the game object '{}' is inactive", owner.gameObject()->Name());
    return {};
  }
  auto record = std::make_unique<RoutineRecord>();
  record->id = nextRoutineId_++;
  record->owner = &owner;
  record->root = routine.Release();
  record->root.promise().record = record.get();
  RoutineRecord* r = record.get();
  routines_.push_back(std::move(record));
  r->running = true;
  r->root.resume();
  r->running = false;
  return Coroutine{r->id};
}

void World::StopRoutine(Coroutine coroutine) {
  for (auto& r : routines_) {
    if (r->id == coroutine.id) r->stopped = true;
  }
}

void World::StopRoutinesOf(const Component* owner) {
  for (auto& r : routines_) {
    if (r->owner.Get() == owner || !r->owner) r->stopped = true;
  }
}

void World::RunRoutines(bool endOfFrame) {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRecord& r = *routines_[i];
    if (r.Finished() || !r.owner) continue;
    Routine::promise_type& leaf = r.Leaf();
    const WaitState& w = leaf.wait;
    bool ready = false;
    if (endOfFrame) {
      ready = w.kind == WaitKind::EndOfFrame && w.frame <= time_.frameCount;
    } else if (w.frame < time_.frameCount) {
      switch (w.kind) {
        case WaitKind::Frame: ready = true; break;
        case WaitKind::ScaledSeconds: ready = time_.time + kTimeEpsilon >= w.until; break;
        case WaitKind::RealSeconds: ready = time_.unscaledTime + kTimeEpsilon >= w.until; break;
        case WaitKind::Condition: {
          bool met = false;
          Guard(r.owner.Get(), "routine condition", [&] { met = w.condition && w.condition(); });
          ready = met;
          break;
        }
        default: break;
      }
    }
    if (!ready) continue;
    // Ends of frame begun inside this phase wait for the next frame's end.
    if (endOfFrame) leaf.wait.frame = time_.frameCount + 1;
    leaf.wait.kind = WaitKind::None;
    r.running = true;
    Routine::Handle::from_promise(leaf).resume();
    r.running = false;
  }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineRecord>& r) { return !r->running && (r->Finished() || !r->owner); });
}

void World::AddInvoke(MonoBehaviour& owner, std::string_view method, float delay, float repeatRate) {
  if (!owner.GetClass().FindMethod(method)) {
    Log::Errorf("Trying to Invoke method: {}.{} couldn't be called.", owner.GetClass().Name(), method);
    return;
  }
  invokes_.push_back(Invocation{Ref<MonoBehaviour>(&owner), std::string(method), time_.time + std::max(0.0f, delay),
                                repeatRate, false, time_.frameCount});
}

void World::CancelInvokes(const MonoBehaviour& owner, std::string_view method, bool all) {
  for (auto& inv : invokes_) {
    if (inv.owner.Get() == &owner && (all || inv.method == method)) inv.cancelled = true;
  }
}

bool World::HasInvoke(const MonoBehaviour& owner, std::string_view method) const {
  for (const auto& inv : invokes_) {
    if (!inv.cancelled && inv.owner.Get() == &owner && inv.method == method) return true;
  }
  return false;
}

void World::RunInvokes() {
  size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].cancelled || !invokes_[i].owner) continue;
    if (invokes_[i].due > time_.time + kTimeEpsilon || invokes_[i].frame == time_.frameCount) continue;
    MonoBehaviour* owner = invokes_[i].owner.Get();
    // Looked up before the call (which may add invokes and move the list), so no copy of the name is made.
    const auto* invoker = owner->GetClass().FindMethod(invokes_[i].method);
    if (invokes_[i].repeat > 0) {
      invokes_[i].due += invokes_[i].repeat;
    } else {
      invokes_[i].cancelled = true;
    }
    if (invoker) Guard(owner, "Invoke", [&] { (*invoker)(*owner, MessageArg{}); });
  }
  std::erase_if(invokes_, [](const Invocation& inv) { return inv.cancelled || !inv.owner; });
}

}  // namespace engine
