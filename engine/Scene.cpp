#include "engine/Scene.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <string>

namespace engine {
namespace {
struct Entry {
  int buildIndex;
  SceneBuilder builder;
};
Registry<Entry>& Builders() {
  static Registry<Entry> builders("scene");
  return builders;
}
// The build's scene list: build index -> scene name, each index given to one scene only.
Registry<std::string>& BuildTable() {
  static Registry<std::string> table("scene build index");
  return table;
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (done_) {
    callback();
  } else {
    callbacks_.push_back(std::move(callback));
  }
}

void AsyncOperation::Complete() {
  done_ = true;
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& cb : callbacks) World::Guard(nullptr, "scene operation callback", [&] { cb(); });
}

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder builder, engine::SourceLocation where) {
  if (Builders().Has(name)) Builders().Add(name, Entry{}, where);  // throws, naming both places
  if (buildIndex >= 0) BuildTable().Add(std::to_string(buildIndex), name, where);
  Builders().Add(std::move(name), Entry{buildIndex, std::move(builder)}, where);
}

void SceneRegistry::Unregister(std::string_view name) {
  if (const Entry* entry = Builders().Find(name); entry && entry->buildIndex >= 0) {
    BuildTable().Remove(std::to_string(entry->buildIndex));
  }
  Builders().Remove(name);
}

bool SceneRegistry::Has(std::string_view name) { return Builders().Has(name); }

const SceneBuilder* SceneRegistry::Find(std::string_view name, int* buildIndex) {
  const Entry* entry = Builders().Find(name);
  if (!entry) return nullptr;
  if (buildIndex) *buildIndex = entry->buildIndex;
  return &entry->builder;
}

std::vector<std::string> SceneRegistry::Names() { return Builders().Names(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return World::Current().RequestLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return World::Current().RequestUnload(name);
}

Scene* SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->IsLoaded()) return false;
  World::Current().SetActiveScene(scene);
  return true;
}

int SceneManager::SceneCount() { return static_cast<int>(World::Current().LoadedScenes().size()); }

Scene* SceneManager::GetSceneAt(int index) {
  const auto& loaded = World::Current().LoadedScenes();
  if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
  return loaded[static_cast<size_t>(index)];
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (Scene* scene : World::Current().LoadedScenes()) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

int SceneManager::AddSceneLoaded(LoadedHandler handler) { return World::Current().AddSceneLoaded(std::move(handler)); }

int SceneManager::AddSceneUnloaded(UnloadedHandler handler) {
  return World::Current().AddSceneUnloaded(std::move(handler));
}

void SceneManager::RemoveHandler(int id) { World::Current().RemoveSceneHandler(id); }

}  // namespace engine
