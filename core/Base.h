#pragma once
// Base: the scene controller on a game scene's root object, the scene's side of the scene stack. As it
// wakes it registers its scene (under the name of the scene that holds it), then follows the stack's steps:
// it fades the scene's canvas group and active sprites in over FadeSec when its scene is loaded on top and
// out when a change back passes over it, raises its camera's depth while it animates, gives the scene
// input only while it is on top and not animating, hides its direct children while another scene is shown
// over it and restores them when a change comes back to it, and hands the change's argument to _Param.
// Last it calls the subclass's Init. Fades run in game time, so a paused game holds them.
//
// The controller expects a canvas (its canvas group is optional), an input event system and a camera among
// its object and descendants, the first found of each; a missing event system or camera is logged and the
// steps that need it are skipped.

#include "core/SceneParam.h"
#include "engine/Engine.h"
#include "rx/Observable.h"

#include <any>
#include <string>
#include <vector>

namespace engine {
class Camera;
class CanvasGroup;
class EventSystem;
}  // namespace engine

namespace tessel::app::scene {

class Base : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Base, engine::MonoBehaviour)

 public:
  Base();

  // The name under which this scene is on the stack.
  const std::string& SceneName() const { return sceneName_; }
  // The scene takes input (its event system is enabled).
  bool IsInputEnabled() const;

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Seconds of every scene fade.
  static constexpr float FadeSec = 0.5f;

  // The subclass's start-up, at the end of the creation hook, after the scene has registered and subscribed.
  virtual void Init() {}
  // The decide sound, when a sound manager exists.
  void PlaySe();

  // The argument of the last Loaded or Hide addressed to this scene; empty until then.
  std::any _Param;
  // The scene stack's stream of steps, as SceneManager::Add returned it.
  rx::Observable<manager::SceneParam> _Stream;

 private:
  void OnSceneEvent(const manager::SceneParam& e);
  void SetInput(bool enabled);
  void SetDepth(float depth);
  // Fades the canvas group and the active sprites to `alpha`, then calls `callback`.
  void Fade(float alpha, const std::function<void()>& callback);
  void HideChildren();
  void RestoreChildren();

  std::string sceneName_;
  bool registered_ = false;
  bool input_ = true;  // stands for the event system's state when there is none
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::EventSystem> eventSystem_;
  engine::Ref<engine::Camera> camera_;
  float defaultDepth_ = 0;
  // The direct children that were active when the scene was last hidden.
  std::vector<engine::Ref<engine::GameObject>> _ActiveObjects;
};

}  // namespace tessel::app::scene
