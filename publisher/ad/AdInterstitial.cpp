/*
 * Chooses the ad unit and hands the request to PelagoAdManager. Show does not go through the
 * registered instance, so it works the same with none registered.
 */
#include "publisher/ad/AdInterstitial.h"

#include "publisher/ABTestManager.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/StaticStringsKey.h"

namespace tessel::ad {
namespace {

engine::PerWorld<engine::Ref<AdInterstitial>> gInstance;

}  // namespace

AdInterstitial* AdInterstitial::_Instance() { return gInstance->Get(); }
void AdInterstitial::SetInstance(AdInterstitial* instance) { gInstance->Reset(instance); }

std::string AdInterstitial::Placement(int _type, int _stageNum) {
  // The stage number is looked up last, so the ad manager is asked only for easy stages while the
  // test is on; another difficulty gets the standard unit whatever its number.
  if (_type == 1 && ABTestManager::isTestInterstitial &&
      PelagoAdManager::Instance()->isBeforeNByInterstitial(_stageNum)) {
    return std::string(StaticStringsKey::InterstitialUnit2);
  }
  return std::string(StaticStringsKey::InterstitialUnit);
}

void AdInterstitial::Show(int _type, int _stageNum, std::string_view _extraStr,
                          const std::function<void(PelagoIntersitialStatus)>& callback,
                          const std::function<void()>&) {
  PelagoAdManager::Instance()->ShowInterstitial(Placement(_type, _stageNum), callback, _extraStr);
}

TESSEL_REGISTER(AdInterstitial)

}  // namespace tessel::ad
