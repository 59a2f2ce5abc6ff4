#include "core/Base.h"

#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "tween/Ease.h"
#include "tween/UiTweens.h"

namespace tessel::app::scene {

using manager::SceneEvent;
using manager::SceneManager;
using manager::SceneParam;
using manager::SoundManager;

Base::Base() = default;

void Base::Awake() {
  engine::Scene* scene = gameObject()->GetScene();
  sceneName_ = scene ? scene->Name() : std::string();
  SceneManager* stack = SceneManager::Instance();
  if (auto* canvas = GetComponentInChildren<engine::Canvas>()) canvasGroup_ = canvas->GetComponent<engine::CanvasGroup>();
  eventSystem_ = GetComponentInChildren<engine::EventSystem>();
  camera_ = GetComponentInChildren<engine::Camera>();
  if (!eventSystem_) engine::Log::Errorf("{}: scene {} has no event system", GetClass().Name(), sceneName_);
  if (!camera_) engine::Log::Errorf("{}: scene {} has no camera", GetClass().Name(), sceneName_);
  if (camera_) defaultDepth_ = camera_->Depth();

  if (stack) {
    _Stream = stack->Add(sceneName_);
    registered_ = true;
    _Stream.Subscribe([this](const SceneParam& e) { OnSceneEvent(e); }).AddTo(this);
  } else {
    engine::Log::Errorf("{}: no scene manager exists; scene {} is not on the stack", GetClass().Name(), sceneName_);
  }
  Init();
}

void Base::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  if (SceneManager* stack = SceneManager::Instance()) stack->Remove(sceneName_);
}

void Base::OnSceneEvent(const SceneParam& e) {
  const bool mine = e.Name == sceneName_;
  switch (e.Event) {
    case SceneEvent::PreLoad:
      // Every loaded scene stops taking input while a new one loads.
      SetInput(false);
      break;
    case SceneEvent::Loaded:
      if (!mine) break;
      SetDepth(static_cast<float>(e.Priority));
      SetInput(false);
      _Param = e.Param;
      if (canvasGroup_) canvasGroup_->SetAlpha(0);
      Fade(1, e.CallbackAnim);
      break;
    case SceneEvent::Showed:
      if (mine) {
        if (camera_) camera_->SetDepth(defaultDepth_);
        SetInput(true);
      } else {
        HideChildren();
      }
      break;
    case SceneEvent::Hide:
      if (mine) {
        _Param = e.Param;
        RestoreChildren();
      } else if (IsInputEnabled()) {  // the scene on top
        SetDepth(static_cast<float>(e.Priority));
        SetInput(false);
        Fade(0, e.CallbackAnim);
      }
      break;
    case SceneEvent::Hidden:
      if (mine) SetInput(true);
      break;
  }
}

bool Base::IsInputEnabled() const { return eventSystem_ ? eventSystem_->Enabled() : input_; }

void Base::SetInput(bool enabled) {
  input_ = enabled;
  if (eventSystem_) eventSystem_->SetEnabled(enabled);
}

void Base::SetDepth(float depth) {
  if (camera_) camera_->SetDepth(depth);
}

void Base::Fade(float alpha, const std::function<void()>& callback) {
  if (canvasGroup_) {
    tween::DOFade(canvasGroup_.Get(), alpha, FadeSec).SetEase(tween::Ease::Linear).OnComplete([callback] {
      if (callback) callback();
    });
  } else if (callback) {
    callback();
  }
  for (engine::SpriteRenderer* sprite : GetComponentsInChildren<engine::SpriteRenderer>()) {
    tween::DOFade(sprite, alpha, FadeSec).SetEase(tween::Ease::Linear);
  }
}

void Base::HideChildren() {
  engine::Transform* root = transform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::GameObject* child = root->GetChild(i)->gameObject();
    if (child->ActiveSelf()) _ActiveObjects.emplace_back(child);
  }
  for (const auto& child : _ActiveObjects) {
    if (child) child->SetActive(false);
  }
}

void Base::RestoreChildren() {
  for (const auto& child : _ActiveObjects) {
    if (child) child->SetActive(true);
  }
  _ActiveObjects.clear();
}

void Base::PlaySe() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(SoundManager::Se::Decide);
}

TESSEL_REGISTER(Base)

}  // namespace tessel::app::scene
