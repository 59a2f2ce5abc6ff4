#pragma once
// DataGacha: the medals the medal popup requires before its decide button is enabled.

#include "core/DataBase.h"

namespace tessel::data {

class DataGacha : public DataBase {
 public:
  void VisitFields(engine::FieldVisitor& visitor) {
    DataBase::VisitFields(visitor);
    visitor.Field("SubscriptionMedalNum", SubscriptionMedalNum);
  }

  int SubscriptionMedalNum = 0;
};

}  // namespace tessel::data
