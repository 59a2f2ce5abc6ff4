/*
 * Forwards the static calls to the instance in gInstance, which AdBase::Awake fills through
 * SetInstance; while none is registered, Show, Hide and Load do nothing.
 */
#include "publisher/ad/AdBanner.h"

namespace tessel::ad {
namespace {

engine::PerWorld<engine::Ref<AdBase>> gInstance;

}  // namespace

AdBase* AdBanner::_Instance() { return gInstance->Get(); }

void AdBanner::Show() {
  if (AdBase* ad = _Instance()) ad->ShowBase();
}

void AdBanner::Hide() {
  if (AdBase* ad = _Instance()) ad->HideBase();
}

void AdBanner::Load() {
  if (AdBase* ad = _Instance()) ad->LoadBase();
}

void AdBanner::SetInstance(AdBase* instance) { gInstance->Reset(instance); }

TESSEL_REGISTER(AdBanner)

}  // namespace tessel::ad
