#pragma once
// SceneReload: the HUD retry button's restart of the stage. On a click (at most one per 0.1 s of the real
// clock, the first of a burst) it sets the time scale to 1, reloads the active scene one frame later
// through the scene manager and plays the decide sound. Disposing `_Disposable` stops this button from
// reloading (the clear popup takes the button over that way).
//
// One tap reloads the stage once, whichever components answer it: every retry path of the stage goes
// through ReloadStage, which drops a request while an earlier one for the same scene visit is pending.

#include "engine/Engine.h"
#include "rx/CompositeDisposable.h"

namespace tessel::app::action::presenter {

class SceneReload : public engine::MonoBehaviour {
  TESSEL_COMPONENT(SceneReload, engine::MonoBehaviour)

 public:
  // Holds this button's click subscription.
  rx::CompositeDisposable& _Disposable() { return disposable_; }

  // Waits one frame on `host`, then reloads the active scene when the scene manager exists. A request
  // made while an earlier one is pending (its wait not over, or its reload not yet done) does nothing and
  // returns false. The time scale is the caller's.
  static bool ReloadStage(engine::MonoBehaviour& host);
  // A reload is asked for and the scene that asked is still loaded.
  static bool IsReloadPending();

  void Start() override;

 private:
  void OnClick();

  rx::CompositeDisposable disposable_;
};

}  // namespace tessel::app::action::presenter
