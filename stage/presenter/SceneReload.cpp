#include "stage/presenter/SceneReload.h"

#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/PerWorld.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "rx/Triggers.h"

namespace tessel::app::action::presenter {
namespace {

// The object whose component asked for the pending reload; it goes with the old scene, which ends the
// pending state. Empty when nothing is pending.
engine::Ref<engine::GameObject>& PendingRequester() {
  static engine::PerWorld<engine::Ref<engine::GameObject>> requester;
  return *requester;
}

engine::Routine WaitLoadScene() {
  co_await engine::NextFrame{};
  if (auto* scenes = manager::SceneManager::Instance()) {
    scenes->Reload();
  } else {
    PendingRequester() = {};  // nothing will replace the scene: a later tap may try again
  }
}

}  // namespace

bool SceneReload::IsReloadPending() { return static_cast<bool>(PendingRequester()); }

bool SceneReload::ReloadStage(engine::MonoBehaviour& host) {
  if (IsReloadPending()) return false;
  PendingRequester() = host.gameObject();
  host.StartCoroutine(WaitLoadScene());
  return true;
}

void SceneReload::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Errorf("SceneReload on {}: no button", gameObject()->Name());
    return;
  }
  disposable_.Add(rx::OnClickAsObservable(button)
                      .ThrottleFirst(utility::Utility::ClickInterval)
                      .Subscribe([this] { OnClick(); }));
}

void SceneReload::OnClick() {
  engine::Time::SetTimeScale(1);
  ReloadStage(*this);
  if (auto* sound = manager::SoundManager::Instance()) sound->PlaySe(manager::SoundManager::Se::Decide);
}

TESSEL_REGISTER(SceneReload)

}  // namespace tessel::app::action::presenter
