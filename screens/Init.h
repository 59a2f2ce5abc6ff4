#pragma once
// Init: the boot scene's controller. It is a plain component, not a scene controller: the boot scene never
// goes on the scene stack and goes with the first scene loaded alone. On its first frame (the managers have
// woken and the save data is loaded) it sets up the publisher's SDKs, the challenge data and the master data
// in a fixed order, then routes: the very first launch of an install goes straight to the first stage of
// level EASY, after the first-launch mark has been saved; every later launch goes to the home scene.

#include "engine/Engine.h"

namespace tessel::app::scene {

class Init : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Init, engine::MonoBehaviour)

 public:
  void Start() override;

 private:
  // Analytics, the banner switch off, the ads, GameAnalytics, the hearts, the challenge data; in that order.
  void SetupSdk();
  // The first launch's hand-out of the first stage, or the home scene.
  void EnterGame();
};

}  // namespace tessel::app::scene
