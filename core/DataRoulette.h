#pragma once
// DataRoulette: the prize wheel, one entry per sector.

#include "core/DataBase.h"

#include <vector>

namespace tessel::data {

class DataRoulette : public DataBase {
 public:
  struct Data {
    int Coin = 0;  // coins won on the sector
    void VisitFields(engine::FieldVisitor& visitor) { visitor.Field("Coin", Coin); }
  };

  void VisitFields(engine::FieldVisitor& visitor) {
    DataBase::VisitFields(visitor);
    visitor.Field("Order", Order);
  }

  std::vector<Data> Order;
};

}  // namespace tessel::data
