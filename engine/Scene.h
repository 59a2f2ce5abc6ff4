#pragma once
// Scenes: a registry of scene builders by name, the loaded scenes, and SceneManager, which loads them alone
// or additively. Loads and unloads complete on a later frame (at the start of the next frame).

#include "engine/SourceLocation.h"
#include "engine/Registry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  const std::string& Name() const { return name_; }
  // The scene's index in the build (from its registration); -1 for the keep-alive scene.
  int BuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int RootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class World;
  enum class Kind { Normal, KeepAlive, Templates };
  Scene(std::string name, int buildIndex, Kind kind) : name_(std::move(name)), buildIndex_(buildIndex), kind_(kind) {}

  std::string name_;
  int buildIndex_;
  Kind kind_;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };

// The progress of a scene load or unload.
class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  // Runs `callback` when the operation completes (at once when it already has).
  void OnCompleted(std::function<void()> callback);

 private:
  friend class World;
  void Complete();
  bool done_ = false;
  std::vector<std::function<void()>> callbacks_;
};

// Builds a scene's objects. Objects created inside wake together when the builder returns.
using SceneBuilder = std::function<void(Scene&)>;

// Scene names and build indices are each given once; a second registration throws RegistryError naming
// both places. A build index of -1 leaves the scene out of the build's list (test scenes, the keep-alive).
class SceneRegistry {
 public:
  static void Register(std::string name, int buildIndex, SceneBuilder builder,
                       engine::SourceLocation where = engine::SourceLocation::Current());
  static void Unregister(std::string_view name);
  static bool Has(std::string_view name);
  static const SceneBuilder* Find(std::string_view name, int* buildIndex = nullptr);
  static std::vector<std::string> Names();
};

// Registers a scene from a static initialiser: `static engine::SceneRegistration kInit("Init", 0, &BuildInit);`
// A duplicated name or build index stops the program at startup.
struct SceneRegistration {
  SceneRegistration(std::string name, int buildIndex, SceneBuilder builder,
                    engine::SourceLocation where = engine::SourceLocation::Current()) {
    RegisterAtStartup([&] { SceneRegistry::Register(std::move(name), buildIndex, std::move(builder), where); });
  }
};

// A scene registered for the length of a scope (tests).
class ScopedScene {
 public:
  // A name that is registered already is stood in for until the end of the scope, then given back.
  ScopedScene(std::string name, SceneBuilder builder, engine::SourceLocation where = engine::SourceLocation::Current())
      : name_(name) {
    int buildIndex = -1;
    if (const SceneBuilder* existing = SceneRegistry::Find(name_, &buildIndex)) {
      replaced_ = std::make_unique<SceneBuilder>(*existing);
      replacedIndex_ = buildIndex;
      SceneRegistry::Unregister(name_);
    }
    SceneRegistry::Register(std::move(name), -1, std::move(builder), where);
  }
  ~ScopedScene() {
    SceneRegistry::Unregister(name_);
    if (replaced_) SceneRegistry::Register(name_, replacedIndex_, std::move(*replaced_));
  }
  ScopedScene(const ScopedScene&) = delete;
  ScopedScene& operator=(const ScopedScene&) = delete;

 private:
  std::string name_;
  std::unique_ptr<SceneBuilder> replaced_;
  int replacedIndex_ = -1;
};

class SceneManager {
 public:
  // Null (and an error in the log) when no scene has that name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single) {
    LoadSceneAsync(name, mode);
  }
  // Null (and an error in the log) when no loaded or loading scene has that name.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  // Loaded scenes, in load order; the keep-alive scene is not counted.
  static int SceneCount();
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(std::string_view name);

  using LoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
  using UnloadedHandler = std::function<void(Scene&)>;
  // Handlers live as long as the world; the returned id removes them.
  static int AddSceneLoaded(LoadedHandler handler);
  static int AddSceneUnloaded(UnloadedHandler handler);
  static void RemoveHandler(int id);
};

}  // namespace engine
