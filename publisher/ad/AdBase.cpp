/*
 * Fixes the order in which the adapter's virtual steps run. gCurrent is one slot shared by the ad
 * components built on this class, while _IsShow belongs to each instance and makes a repeated show
 * or hide do nothing.
 */
#include "publisher/ad/AdBase.h"

namespace tessel::ad {
namespace {

engine::PerWorld<engine::Ref<AdBase>> gCurrent;

}  // namespace

AdBase* AdBase::_CurrentInstance() { return gCurrent->Get(); }

void AdBase::MakeCurrent() {
  if (gCurrent->Get() == this) return;
  gCurrent->Reset(this);
  ChangeInstance();
}

void AdBase::ShowBase() {
  if (_IsShow) return;
  _IsShow = true;
  if (gCurrent->Get() != this) {
    MakeCurrent();
    LoadAd(false);
  }
  ShowAd();
}

void AdBase::HideBase() {
  if (!_IsShow) return;
  _IsShow = false;
  HideAd();
  PostHideAd();
}

void AdBase::LoadBase() {
  MakeCurrent();
  LoadAd(false);
  HideAd();
}

void AdBase::Awake() {
  _IsShow = false;
  SetInstance(this);
  LoadAd(true);
  CreateTexture();
}

TESSEL_REGISTER(AdBase)

}  // namespace tessel::ad
