#pragma once
// DataStage: a stage table, the stages in play order. Each row maps a stage number (scene "Stage{0}", index
// into the save's stage list) to its level and its number within the level.

#include "core/DataBase.h"
#include "core/StageLevel.h"

#include <vector>

namespace tessel::data {

class DataStage : public DataBase {
 public:
  struct OrderData {
    int StageNo = 0;  // below 500
    app::scene::StageLevel Level = app::scene::StageLevel::EASY;
    int LevelNo = 0;  // 1-based number within Level
    bool NewStage = false;  // kept; nothing reads it
    int Order = 0;          // kept; nothing reads it

    void VisitFields(engine::FieldVisitor& visitor) {
      visitor.Field("StageNo", StageNo);
      visitor.Field("Level", Level);
      visitor.Field("LevelNo", LevelNo);
      visitor.Field("NewStage", NewStage);
      visitor.Field("Order", Order);
    }
  };

  void VisitFields(engine::FieldVisitor& visitor) {
    DataBase::VisitFields(visitor);
    visitor.Field("Order", Order);
  }

  std::vector<OrderData> Order;
};

}  // namespace tessel::data
