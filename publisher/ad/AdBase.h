#pragma once
// AdBase: the base of the banner and rectangle ad components. Showing makes an instance the current one
// (switching and loading it first), hiding runs the adapter's hide steps. The drawing helpers and the
// immediate-mode GUI hook have nothing to draw.

#include "engine/Engine.h"

#include <functional>

namespace tessel::ad {

class AdBase : public engine::MonoBehaviour {
  TESSEL_COMPONENT(AdBase, engine::MonoBehaviour)

 public:
  // The instance that last became current; null when none is alive.
  static AdBase* _CurrentInstance();

  bool _IsShow = false;

  virtual void SetInstance(AdBase* instance) = 0;
  virtual void ShowAd() = 0;
  virtual void HideAd() = 0;
  virtual void LoadAd(bool isSetup) = 0;
  virtual void PostHideAd() {}
  virtual void ChangeInstance() {}
  virtual void CreateTexture() = 0;

  void ShowBase();
  void HideBase();
  void LoadBase();
  // The drawing helpers: nothing to draw here.
  void CreateTexture(float /*width*/, float /*height*/, const std::function<float(float)>& /*offset*/) {}
  void CreateTexture(float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}

  // Clears `_IsShow`, registers itself, loads for setup and prepares its texture.
  void Awake() override;

 private:
  void MakeCurrent();
};

}  // namespace tessel::ad
