/*
 * Passes the static calls to PelagoAdManager's native ad instead of the registered instance, and
 * gives the callback whatever the manager returned.
 */
#include "publisher/ad/AdRectangle.h"

#include "core/ScreenUtility.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/PelagoAdManager.h"

namespace tessel::ad {
namespace {

engine::PerWorld<engine::Ref<AdBase>> gInstance;

}  // namespace

AdBase* AdRectangle::_Instance() { return gInstance->Get(); }

void AdRectangle::Show(const std::function<void(bool)>& nativeBoundsShow) {
  // Leaves without running the callback, so a caller cannot wait for an answer on this screen.
  if (utility::ScreenUtility::IsIphone4()) return;
  bool shown = PelagoAdManager::Instance()->ShowNative();
  if (nativeBoundsShow) nativeBoundsShow(shown);
}

void AdRectangle::Show(const std::function<void(bool)>& nativeBoundsShow, float x, float y, float width,
                       float height) {
  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  // The flag lives in MarlowLogicManager, so the load happens once, whichever popup asks first. A
  // later call with another size leaves the recorded one alone and passes its own only to
  // ShowNative.
  if (!logic->hasFirstLoadedNative) {
    logic->hasFirstLoadedNative = true;
    logic->NativeWidth = width;
    logic->NativeHeight = height;
    PelagoAdManager::Instance()->LoadNative();
  }
  bool shown = PelagoAdManager::Instance()->ShowNative(x, y, width, height);
  if (nativeBoundsShow) nativeBoundsShow(shown);
}

void AdRectangle::Hide() {
  if (utility::ScreenUtility::IsIphone4()) return;
  PelagoAdManager::Instance()->HideNative(false);
  PelagoAdManager::Instance()->HideNativeCross();
}

void AdRectangle::SetInstance(AdBase* instance) { gInstance->Reset(instance); }

TESSEL_REGISTER(AdRectangle)

}  // namespace tessel::ad
