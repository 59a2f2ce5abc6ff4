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

// The pending reload: the object whose component asked (it goes with the old scene, which ends the
// pending state) and whether its wait is over and the scene manager was asked.
struct Pending {
  engine::Ref<engine::GameObject> requester;
  bool asked = false;
};

Pending& CurrentPending() {
  static engine::PerWorld<Pending> pending;
  return *pending;
}

engine::Routine WaitLoadScene() {
  co_await engine::NextFrame{};
  if (auto* scenes = manager::SceneManager::Instance()) {
    CurrentPending().asked = true;
    scenes->Reload();
  } else {
    CurrentPending() = {};  // nothing will replace the scene: a later tap may try again
  }
}

}  // namespace

bool SceneReload::IsReloadPending() {
  const Pending& p = CurrentPending();
  // A requester deactivated during its wait ended the wait with it.
  return p.requester && (p.asked || p.requester->ActiveInHierarchy());
}

bool SceneReload::ReloadStage(engine::MonoBehaviour& host) {
  if (IsReloadPending()) return false;
  CurrentPending() = {host.gameObject(), false};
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
