#pragma once
// DataBonus: the bonus board's timings and counts.

#include "core/DataBase.h"

namespace tessel::data {

class DataBonus : public DataBase {
 public:
  void VisitFields(engine::FieldVisitor& visitor) {
    DataBase::VisitFields(visitor);
    visitor.Field("IntervalGenerateSec", IntervalGenerateSec);
    visitor.Field("IntervalGenerateFeverSec", IntervalGenerateFeverSec);
    visitor.Field("ExchangeNormalToGoldNum", ExchangeNormalToGoldNum);
    visitor.Field("FirstSetNum", FirstSetNum);
    visitor.Field("FerverSec", FerverSec);
  }

  float IntervalGenerateSec = 0;       // kept; nothing reads it
  float IntervalGenerateFeverSec = 0;  // kept; nothing reads it
  int ExchangeNormalToGoldNum = 0;     // normal tickets exchanged for one gold ticket
  int FirstSetNum = 0;                 // tickets placed on the board at the first visit
  int FerverSec = 0;                   // length of the fever, seconds
};

}  // namespace tessel::data
