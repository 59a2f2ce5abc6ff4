#include "core/UIManager.h"

#include "core/SoundManager.h"
#include "rx/Sources.h"

namespace tessel::app::manager {

UIManager* UIManager::Instance() { return dynamic_cast<UIManager*>(core::PopupSystem::Instance()); }

void UIManager::Awake() { DestroyIfDuplicate(); }

void UIManager::ShowFromInspector(std::string nameUI) { Show(nameUI); }

void UIManager::ShowLater(double seconds, std::string name, engine::Component* parent) {
  engine::Ref<UIManager> self(this);
  rx::Disposable opening = rx::Timer(seconds).Subscribe([self, name = std::move(name)] {
    if (self) self->Show(name);
  });
  // Without a caller the opening goes with the manager.
  opening.AddTo(parent ? parent : static_cast<engine::Component*>(this));
}

void UIManager::ShowGameOver(engine::Component* parent) {
  ShowLater(kResultDelay, "GameOver", parent);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PlaySe(SoundManager::Se::Die);
    sound->PlaySe(SoundManager::Se::VcGameover1);
  }
}

void UIManager::ShowGameClear(engine::Component* parent) {
  ShowLater(kResultDelay, "GameClear", parent);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PlayBgm(SoundManager::Bgm::Clear, 0.5f);
    sound->PlaySe(SoundManager::Se::VcClear1);
  }
}

void UIManager::ShowReview(engine::Component* parent) { ShowLater(0, "Review", parent); }

TESSEL_REGISTER(UIManager)

}  // namespace tessel::app::manager
