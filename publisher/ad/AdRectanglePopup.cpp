/*
 * Forwards the static calls to the registered instance through Target, which gives null on the
 * excluded screen as well as when none is registered. _Instance skips that screen test and returns
 * the instance itself.
 */
#include "publisher/ad/AdRectanglePopup.h"

#include "core/ScreenUtility.h"

namespace tessel::ad {
namespace {

engine::PerWorld<engine::Ref<AdBase>> gInstance;

AdBase* Target() { return utility::ScreenUtility::IsIphone4() ? nullptr : gInstance->Get(); }

}  // namespace

AdBase* AdRectanglePopup::_Instance() { return gInstance->Get(); }

void AdRectanglePopup::Show() {
  if (AdBase* ad = Target()) ad->ShowBase();
}

void AdRectanglePopup::Hide() {
  if (AdBase* ad = Target()) ad->HideBase();
}

void AdRectanglePopup::Load() {
  if (AdBase* ad = Target()) ad->LoadBase();
}

void AdRectanglePopup::SetInstance(AdBase* instance) { gInstance->Reset(instance); }

TESSEL_REGISTER(AdRectanglePopup)

}  // namespace tessel::ad
