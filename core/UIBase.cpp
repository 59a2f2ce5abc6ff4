#include "core/UIBase.h"

#include "core/PopupSystem.h"
#include "core/SceneObjectExtension.h"
#include "core/SoundSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ObjectPath.h"
#include "engine/PerWorld.h"
#include "rx/Triggers.h"
#include "tween/Ease.h"
#include "tween/UiTweens.h"

#include <fmt/format.h>

namespace tessel::core::ui {

namespace {
engine::PerWorld<bool> gIsTransition;

constexpr int kSeDecide = 0;
constexpr int kSeCancel = 1;

void PlayButtonSe(int id) {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySe(id);
}
}  // namespace

UIBase::UIBase() = default;

bool UIBase::IsTransition() { return gIsTransition; }

int UIBase::SiblingIndex() const { return transform()->GetSiblingIndex(); }

rx::Observable<UIBase::OpenCloseType> UIBase::Moments(OpenCloseType kind) const {
  return _StreamOpenClose.Where([kind](const OpenCloseType& moment) { return moment == kind; });
}

void UIBase::Publish(OpenCloseType moment) { _StreamOpenClose.OnNext(moment); }

void UIBase::TracePopup(const char* what) const {
  if (engine::Trace::Enabled()) {
    engine::Trace::Emit("popup", fmt::format("{} {} {}", what, GetClass().Name(), engine::ObjectPath(*gameObject())));
  }
}

void UIBase::Awake() {
  const std::string& className = GetClass().Name();
  engine::GameObject* named = gameObject();
  if (named->Name() != className) {
    engine::Transform* child = transform()->Find(className);
    named = child && child->Parent() == transform() ? child->gameObject() : nullptr;
  }
  if (!named) {
    engine::Log::Errorf("{}: no object named {} on or under {}", className, className, gameObject()->Name());
    return;
  }
  _UI = SceneObjectExtension::FindEx(named, "Root");
  if (!_UI) {
    engine::Log::Errorf("{}: {} has no child Root", className, named->Name());
    return;
  }
  _CanvasGroup = _UI->GetComponent<engine::CanvasGroup>();
  if (auto* scaler = named->GetComponentInParent<engine::CanvasScaler>(true)) _CanvasSize = scaler->ReferenceResolution();

  if (PopupSystem* manager = PopupSystem::Instance()) {
    engine::Ref<PopupSystem> managerRef(manager);
    manager->StreamPopup
        .Where([this, className](const PopupSystem::Item& item) {
          return gameObject()->ActiveInHierarchy() && item.Param0() == className;
        })
        .Subscribe([this, managerRef](const PopupSystem::Item& item) {
          if (managerRef) managerRef->CountOpening();
          _PopupParam = item.Param1();
          if (_PopupParam) _PopupParam->SetUIBase(this);
          Open();
        })
        .AddTo(this);
  } else {
    engine::Log::Errorf("{}: no popup manager exists; it never opens by name", className);
  }

  struct Wiring {
    const char* name;
    void (UIBase::*step)();
  };
  static constexpr Wiring kButtons[] = {
      {"ButtonClose", &UIBase::Close}, {"ButtonDecide", &UIBase::OnDecide}, {"ButtonCancel", &UIBase::OnCancel}};
  for (const Wiring& wiring : kButtons) {
    engine::GameObject* found = SceneObjectExtension::FindObject(_UI.Get(), wiring.name);
    auto* button = found ? found->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    rx::OnClickAsObservable(button)
        .Where([this](const rx::Unit&) { return isShow_ && !gIsTransition; })
        .Subscribe([this, step = wiring.step] { (this->*step)(); })
        .AddTo(this);
  }
}

void UIBase::Open() {
  KillFade();
  TracePopup("open");
  Publish(OpenCloseType::PreOpen);
  isShow_ = true;
  if (_UI) _UI->SetActive(true);
  _IsIgnoreCloseSe = false;
  OpenAnim([this] {
    if (_PopupParam) _PopupParam->CallOpen();
  });
  PlaySeOpen();
  Publish(OpenCloseType::PostOpen);
}

void UIBase::Close() {
  KillFade();
  TracePopup("close");
  Publish(OpenCloseType::PreClose);
  isShow_ = false;
  CloseAnim([this] {
    if (_UI) _UI->SetActive(false);
    // Dropped before the callback runs: a callback that opens this popup again stores a param of its own.
    PopupParamPtr closing = std::move(_PopupParam);
    _PopupParam = nullptr;
    if (closing) closing->CallClose();
  });
  if (!_IsIgnoreCloseSe) PlaySeClose();
  _IsIgnoreCloseSe = false;
  Publish(OpenCloseType::PostClose);
}

void UIBase::OnDecide() {
  Publish(OpenCloseType::Decide);
  if (_PopupParam) _PopupParam->CallDecide();
  PlaySeDecide();
  _IsIgnoreCloseSe = true;
  Close();
}

void UIBase::OnCancel() {
  Publish(OpenCloseType::Cancel);
  if (_PopupParam) _PopupParam->CallCancel();
  PlaySeCancel();
  _IsIgnoreCloseSe = true;
  Close();
}

void UIBase::PlaySeDecide() { PlayButtonSe(kSeDecide); }

void UIBase::PlaySeCancel() { PlayButtonSe(kSeCancel); }

void UIBase::OpenAnim(Callback callback) {
  if (!_CanvasGroup) {
    if (callback) callback();
    return;
  }
  _CanvasGroup->SetAlpha(0);
  StartFade(1, std::move(callback));
}

void UIBase::CloseAnim(Callback callback) {
  if (!_CanvasGroup) {
    if (callback) callback();
    return;
  }
  StartFade(0, std::move(callback));
}

void UIBase::StartFade(float to, Callback callback) {
  gIsTransition = true;
  engine::Ref<UIBase> self(this);
  fade_ = tween::DOFade(_CanvasGroup.Get(), to, AnimSec())
              .SetEase(tween::Ease::Linear)
              .SetLink(gameObject())
              .OnComplete([self, to, callback = std::move(callback)] {
                if (!self) return;
                self->fade_ = tween::Tween();
                if (self->_CanvasGroup) self->_CanvasGroup->SetAlpha(to);
                if (callback) callback();
                gIsTransition = false;
              });
}

void UIBase::KillFade() {
  if (fade_.IsActive()) fade_.Kill();
  fade_ = tween::Tween();
}

TESSEL_REGISTER(UIBase)

}  // namespace tessel::core::ui
