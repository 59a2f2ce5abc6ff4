/*
 * Fills a data manager with fixed tables: stage rows, skins with prices and sprites, and the
 * roulette's coin amounts. Both stage tables and the number lookup take their rows from AddLevel,
 * so stage numbers are worked out in one place. The lookup builds a fresh full table on each call
 * and never reads the manager, so changes made to the manager's tables don't show in its result.
 */
#include "scenes/BuiltInMasterData.h"

#include "publisher/DataManager.h"

#include <string>

namespace tessel::scenes {
namespace {

using data::DataShop;
using data::DataStage;
using app::scene::StageLevel;

constexpr int kStagesPerLevel = 10;
constexpr int kStagesInShortTable = 5;

// Stage numbers: the level's value in the hundreds, the number within the level below.
void AddLevel(DataStage& table, StageLevel level, int count) {
  for (int n = 1; n <= count; ++n) {
    // Counted over the whole table, not per level: after the ten EASY rows, NORMAL's first row
    // (201, LevelNo 1) gets Order 11.
    const int order = static_cast<int>(table.Order.size()) + 1;
    table.Order.push_back({.StageNo = static_cast<int>(level) * 100 + n, .Level = level, .LevelNo = n,
                           .NewStage = false, .Order = order});
  }
}

void AddFullTable(DataStage& table) {
  for (StageLevel level : {StageLevel::EASY, StageLevel::NORMAL, StageLevel::HARD, StageLevel::NIGHTMARE}) {
    AddLevel(table, level, kStagesPerLevel);
  }
}

// The name doubles as the sprite folder: "Snails" asks for Skin/Snails/Idle, Dead, Jump and Run1
// to Run4, so it must match the sprite names exactly.
DataShop::Data Skin(DataShop::Type type, const std::string& name, int price) {
  const std::string base = "Skin/" + name + "/";
  DataShop::Data skin{.Type = type,
                      .IdleSprite = engine::Sprite::Get(base + "Idle"),
                      .DeadSprite = engine::Sprite::Get(base + "Dead"),
                      .JumpSprite = engine::Sprite::Get(base + "Jump"),
                      .RunSprite = {},
                      .SetCoin = price};
  for (int frame = 1; frame <= 4; ++frame) skin.RunSprite.push_back(engine::Sprite::Get(base + "Run" + std::to_string(frame)));
  return skin;
}

}  // namespace

// Expects a manager with empty stage and roulette tables: their rows are appended, so a second
// call would double them, while the skin list is replaced whole.
void SetBuiltInMasterData(app::manager::DataManager& manager) {
  manager._DataStageLittle.Name = "DataStageLittle";
  AddLevel(manager._DataStageLittle, StageLevel::EASY, kStagesInShortTable);

  manager._DataStageAll.Name = "DataStageAll";
  AddFullTable(manager._DataStageAll);

  manager._DataShop.Name = "DataShop";
  manager._DataShop.Order = {
      Skin(DataShop::Type::Default, "Default", 0),     Skin(DataShop::Type::IconMan, "IconMan", 300),
      Skin(DataShop::Type::Fireball, "Fireball", 500),       Skin(DataShop::Type::Snails, "Snails", 800),
      Skin(DataShop::Type::TrackcarMan, "TrackcarMan", 1200),
  };

  manager._DataRoulette.Name = "DataRoulette";
  for (int coin : {10, 50, 20, 100, 10, 30, 20, 300}) manager._DataRoulette.Order.push_back({.Coin = coin});
}

std::vector<int> BuiltInStageNumbers(StageLevel level, int count) {
  DataStage table;
  AddFullTable(table);
  std::vector<int> numbers;
  for (const DataStage::OrderData& row : table.Order) {
    // A count above ten yields the level's ten numbers, and zero or less yields an empty list.
    if (row.Level == level && static_cast<int>(numbers.size()) < count) numbers.push_back(row.StageNo);
  }
  return numbers;
}

}  // namespace tessel::scenes
