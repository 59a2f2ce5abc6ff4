#include "core/SceneManager.h"

#include "core/SceneStackHooks.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

#include <algorithm>
#include <fmt/format.h>

namespace tessel::app::manager {

namespace {

void TraceStack(const std::string& fields) {
  if (engine::Trace::Enabled()) engine::Trace::Emit("stack", fields);
}

const char* ModeName(bool isSingle) { return isSingle ? "single" : "additive"; }

}  // namespace

const char* SceneEventName(SceneEvent event) {
  switch (event) {
    case SceneEvent::PreLoad: return "PreLoad";
    case SceneEvent::Loaded: return "Loaded";
    case SceneEvent::Showed: return "Showed";
    case SceneEvent::Hide: return "Hide";
    case SceneEvent::Hidden: return "Hidden";
  }
  return "?";
}

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::Awake() { DestroyIfDuplicate(); }

rx::Observable<SceneParam> SceneManager::Add(const std::string& name) {
  sceneList_.push_back(name);
  if (activeName_.empty()) activeName_ = name;
  if (!_StreamScene) _StreamScene = std::make_unique<rx::Subject<SceneParam>>();
  return *_StreamScene;
}

void SceneManager::Remove(const std::string& name) {
  auto it = std::find(sceneList_.begin(), sceneList_.end(), name);
  if (it != sceneList_.end()) sceneList_.erase(it);
  // The scene whose fade the change waited for is gone before calling back: nothing else will end it.
  if (IsChanging() && !awaited_.empty() && awaited_ == name) {
    engine::Log::Warningf("SceneManager: {} left the stack before its fade ended", name);
    EndChange();
  }
}

bool SceneManager::IsExist(const std::string& name) const {
  return std::find(sceneList_.begin(), sceneList_.end(), name) != sceneList_.end();
}

rx::Observable<SceneParam> SceneManager::OnChangeScene() {
  if (!_StreamChangeScene) _StreamChangeScene = std::make_unique<rx::Subject<SceneParam>>();
  return *_StreamChangeScene;
}

void SceneManager::Change(const std::string& name, bool isSingle, std::any param) {
  Request request{false, name, isSingle, std::move(param)};
  if (IsChanging()) {
    TraceStack(fmt::format("queued change {} {}", name, ModeName(isSingle)));
    pending_.push_back(std::move(request));
    return;
  }
  Run(std::move(request));
}

void SceneManager::Reload() {
  if (IsChanging()) {
    TraceStack("queued reload");
    pending_.push_back(Request{true, {}, true, {}});
    return;
  }
  Run(Request{true, {}, true, {}});
}

void SceneManager::Run(Request request) {
  if (request.reload) {
    RunReload();
  } else {
    RunChange(request.name, request.isSingle, std::move(request.param));
  }
}

std::uint64_t SceneManager::BeginChange() {
  changeId_ = ++lastChange_;
  awaited_.clear();
  return changeId_;
}

void SceneManager::EndChange() {
  changeId_ = 0;
  awaited_.clear();
  // A request that ends at once (a change to the top scene) lets the next one run in the same loop.
  while (!IsChanging() && !pending_.empty()) {
    Request next = std::move(pending_.front());
    pending_.pop_front();
    Run(std::move(next));
  }
}

std::function<void()> SceneManager::Completion(std::uint64_t change, std::function<void()> complete) {
  engine::Ref<SceneManager> self(this);
  return [self, change, complete = std::move(complete)] {
    if (self && self->changeId_ == change) complete();
  };
}

void SceneManager::Publish(SceneParam param, bool alsoOnChangeScene) {
  if (_StreamScene) {
    if (engine::Trace::Enabled()) {
      bool animates = param.Event == SceneEvent::Loaded || param.Event == SceneEvent::Hide;
      TraceStack(animates ? fmt::format("{} {} priority={}", SceneEventName(param.Event), param.Name, param.Priority)
                          : fmt::format("{} {}", SceneEventName(param.Event), param.Name));
    }
    _StreamScene->OnNext(param);
  }
  if (alsoOnChangeScene && _StreamChangeScene) _StreamChangeScene->OnNext(param);
}

void SceneManager::RunChange(const std::string& name, bool isSingle, std::any param) {
  TraceStack(fmt::format("change {} {}", name, ModeName(isSingle)));
  std::uint64_t change = BeginChange();
  activeName_ = name;
  SceneStackHooks::RunChangeHooks(name);  // a change a hook asks for waits for this one

  if (!IsExist(name)) {
    Publish(SceneParam{SceneEvent::PreLoad, name, 0, nullptr, {}}, false);
    auto op = engine::SceneManager::LoadSceneAsync(name, isSingle ? engine::LoadSceneMode::Single
                                                                  : engine::LoadSceneMode::Additive);
    if (!op) {  // no such scene; the host has logged it
      EndChange();
      return;
    }
    engine::Ref<SceneManager> self(this);
    op->OnCompleted([self, change, name, isSingle, param = std::move(param)] {
      if (self) self->OnLoaded(change, name, isSingle, param);
    });
    return;
  }

  // The way back. Only the scene on top fades out; when the target is the top itself, no completion comes.
  const std::string top = sceneList_.back();
  auto complete = Completion(change, [this, change, name] { CompleteBack(change, name); });
  awaited_ = top;
  Publish(SceneParam{SceneEvent::Hide, name, static_cast<int>(sceneList_.size()), std::move(complete), std::move(param)},
          false);
  if (top == name && changeId_ == change) EndChange();
}

void SceneManager::OnLoaded(std::uint64_t change, const std::string& name, bool isSingle, const std::any& param) {
  if (changeId_ != change) return;
  if (!_StreamScene) {
    EndChange();
    return;
  }
  auto complete = Completion(change, [this, change, name, isSingle] { CompleteLoad(change, name, isSingle); });
  awaited_ = name;
  Publish(SceneParam{SceneEvent::Loaded, name, static_cast<int>(sceneList_.size()), std::move(complete), param}, false);
  // A scene without a controller never ends its fade-in.
  if (changeId_ == change && !IsExist(name)) {
    engine::Log::Errorf("SceneManager: scene {} has no scene controller", name);
    EndChange();
  }
}

void SceneManager::CompleteLoad(std::uint64_t change, const std::string& name, bool isSingle) {
  awaited_.clear();
  Publish(SceneParam{SceneEvent::Showed, name, 0, nullptr, {}}, true);
  if (isSingle) {
    // The host's single load has closed every other scene already; this finds nothing in the ordinary course.
    const std::vector<std::string> list = sceneList_;
    int loaded = engine::SceneManager::SceneCount();
    for (int i = 0; i <= loaded - 2 && i < static_cast<int>(list.size()); ++i) {
      if (list[i] == name) continue;
      TraceStack(fmt::format("unload {}", list[i]));
      engine::SceneManager::UnloadSceneAsync(list[i]);
    }
  }
  if (changeId_ == change) EndChange();
}

void SceneManager::CompleteBack(std::uint64_t change, const std::string& name) {
  awaited_.clear();
  auto at = std::find(sceneList_.begin(), sceneList_.end(), name);
  if (at != sceneList_.end()) {
    const std::vector<std::string> above(at + 1, sceneList_.end());
    for (const std::string& scene : above) {
      TraceStack(fmt::format("unload {}", scene));
      engine::SceneManager::UnloadSceneAsync(scene);
    }
  }
  Publish(SceneParam{SceneEvent::Hidden, name, 0, nullptr, {}}, true);
  if (changeId_ == change) EndChange();
}

void SceneManager::RunReload() {
  TraceStack(fmt::format("reload {}", activeName_));
  std::uint64_t change = BeginChange();
  std::string name = activeName_;
  auto op = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Single);
  if (!op) {
    EndChange();
    return;
  }
  engine::Ref<SceneManager> self(this);
  op->OnCompleted([self, change, name] {
    if (!self || self->changeId_ != change) return;
    self->Publish(SceneParam{SceneEvent::Showed, name, 0, nullptr, {}}, true);
    if (self && self->changeId_ == change) self->EndChange();
  });
}

TESSEL_REGISTER(SceneManager)

}  // namespace tessel::app::manager
