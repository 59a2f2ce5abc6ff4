#pragma once
// DataBase: the base of the master-data tables, read-only content data authored with the game and handed to
// components through their fields. The tables carry no behaviour.

#include "engine/FieldVisitor.h"

#include <string>

namespace tessel::data {

class DataBase {
 public:
  virtual ~DataBase() = default;

  void VisitFields(engine::FieldVisitor& visitor) { visitor.Field("Name", Name); }

  std::string Name;
};

}  // namespace tessel::data
