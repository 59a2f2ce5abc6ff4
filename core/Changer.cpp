#include "core/Changer.h"

#include "core/ChangerHooks.h"
#include "core/SceneManager.h"
#include "core/SceneObjectExtension.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "rx/Triggers.h"

namespace tessel::app::scene {

void Changer::Start() {
  if (_Name == "Top") _Name = ChangerHooks::HomeSceneName();
  engine::Button* button = core::SceneObjectExtension::GetButton(gameObject());
  if (!button) return;
  disposable_.Add(rx::OnClickAsObservable(button).ThrottleFirst(utility::Utility::ClickInterval).Subscribe([this] {
    OnClick();
  }));
}

void Changer::OnClick() {
  if (auto* sound = manager::SoundManager::Instance()) sound->PlaySe(manager::SoundManager::Se::Decide);
  if (auto* stack = manager::SceneManager::Instance()) stack->Change(_Name, _IsSingle);
  if (_Name == ChangerHooks::HomeSceneName()) ChangerHooks::RunChangeHome();
}

void Changer::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Name", _Name);
  visitor.Field("_IsSingle", _IsSingle);
}

TESSEL_REGISTER(Changer)

}  // namespace tessel::app::scene
