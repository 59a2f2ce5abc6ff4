#pragma once
// DataSystem: the ad intervals.

#include "core/DataBase.h"

namespace tessel::data {

class DataSystem : public DataBase {
 public:
  void VisitFields(engine::FieldVisitor& visitor) {
    DataBase::VisitFields(visitor);
    visitor.Field("AdPopupInterval", AdPopupInterval);
    visitor.Field("AdPopupDelay", AdPopupDelay);
    visitor.Field("AdInterstitialInterval", AdInterstitialInterval);
    visitor.Field("AdInterstitialBonusCount", AdInterstitialBonusCount);
  }

  int AdPopupInterval = 3;            // kept; nothing reads it
  float AdPopupDelay = 0;             // kept; nothing reads it
  int AdInterstitialInterval = 7;     // games over between the developer tools' template interstitials
  int AdInterstitialBonusCount = 30;  // tickets taken on the bonus board before its ad step runs
};

}  // namespace tessel::data
