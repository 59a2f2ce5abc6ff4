#pragma once
// SceneManager: the game's scene stack, beside the host's scene loader. It keeps the names of the game
// scenes that are loaded, bottom first, as their controllers register and leave, and moves between them:
// a change to a scene that is not on the stack loads it, alone or on top (PreLoad, then Loaded once it has
// loaded, then Showed once its fade-in ends); a change to a scene on the stack is the way back: the scene
// on top fades out (Hide), then every scene above the target is unloaded, lower first, and Hidden follows.
// Reload loads the active scene again alone and publishes only Showed. Each change first runs the change
// hooks of the layers above (SceneStackHooks).
//
// One change at a time: a change or reload asked while another is in progress (from its first event to
// its Showed or Hidden) waits and runs as soon as that one ends, in the order asked. Requests and published
// steps are traced with the kind "stack", apart from the host's "scene" loads and unloads.

#include "core/SceneParam.h"
#include "core/Singleton.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tessel::app::manager {

class SceneManager : public core::Singleton<SceneManager> {
  TESSEL_COMPONENT(SceneManager, core::Singleton<SceneManager>)

 public:
  SceneManager();
  ~SceneManager() override;

  // The registered scenes, bottom first.
  const std::vector<std::string>& _SceneList() const { return sceneList_; }
  // The last change's target, or the first scene registered; both names read the same value.
  const std::string& ActiveName() const { return activeName_; }
  const std::string& _ActiveName() const { return activeName_; }
  // A change or reload is running.
  bool IsChanging() const { return changeId_ != 0; }

  // Registers a scene (its controller, as it wakes) and returns the stream of every step.
  rx::Observable<SceneParam> Add(const std::string& name);
  // Forgets the first entry equal to `name` (its controller, as it is destroyed).
  void Remove(const std::string& name);
  bool IsExist(const std::string& name) const;

  // Moves to `name`: loads it alone (`isSingle`) or on top when it is not on the stack, else goes back to
  // it. `param` goes to the target scene with Loaded or Hide.
  void Change(const std::string& name, bool isSingle, std::any param = {});
  // Loads the active scene again, alone; publishes only Showed.
  void Reload();
  // Only Showed and Hidden, as they are published.
  rx::Observable<SceneParam> OnChangeScene();

  void Awake() override;

 private:
  struct Request {
    bool reload;
    std::string name;
    bool isSingle;
    std::any param;
  };

  void Run(Request request);
  void RunChange(const std::string& name, bool isSingle, std::any param);
  void RunReload();
  void OnLoaded(std::uint64_t change, const std::string& name, bool isSingle, const std::any& param);
  void CompleteLoad(std::uint64_t change, const std::string& name, bool isSingle);
  void CompleteBack(std::uint64_t change, const std::string& name);
  std::uint64_t BeginChange();
  void EndChange();
  void Publish(SceneParam param, bool alsoOnChangeScene);
  // A completion for the current change that ends it at most once.
  std::function<void()> Completion(std::uint64_t change, std::function<void()> complete);

  std::vector<std::string> sceneList_;
  std::string activeName_;
  std::unique_ptr<rx::Subject<SceneParam>> _StreamScene;        // made by the first Add
  std::unique_ptr<rx::Subject<SceneParam>> _StreamChangeScene;  // made by the first OnChangeScene
  std::uint64_t changeId_ = 0;   // the change in progress; 0 for none
  std::uint64_t lastChange_ = 0;
  std::string awaited_;          // the scene whose fade the change waits for; empty for none
  std::deque<Request> pending_;
};

}  // namespace tessel::app::manager
