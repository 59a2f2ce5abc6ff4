#include "publisher/AllCrossCom.h"

#include "engine/ui/Image.h"
#include "publisher/PLCrossItem.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/StaticOnlineParams.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {

// The sprite field of each icon name, in the order of kIconNames.
struct SpriteField {
  const char* field;
  const engine::Sprite* AllCrossCom::*sprite;
};
constexpr std::array<SpriteField, AllCrossCom::kIconNames.size()> kIconSprites{{
    {"skelvaneSprite", &AllCrossCom::skelvaneSprite},
    {"brinmoorSprite", &AllCrossCom::brinmoorSprite},
    {"tallowickSprite", &AllCrossCom::tallowickSprite},
    {"quorrelSprite", &AllCrossCom::quorrelSprite},
    {"fenmarchSprite", &AllCrossCom::fenmarchSprite},
    {"dunholtSprite", &AllCrossCom::dunholtSprite},
    {"ashgroveSprite", &AllCrossCom::ashgroveSprite},
    {"wyncrestSprite", &AllCrossCom::wyncrestSprite},
}};

// A row's four texts: icon name, store link, impression tracker, click tracker.
constexpr std::size_t kRowLength = 4;
constexpr std::size_t kImpressionLink = 2;
constexpr int kLastSlot = 3;

bool IsRow(const nlohmann::json& row) {
  if (!row.is_array() || row.size() < kRowLength) return false;
  for (std::size_t k = 0; k < kRowLength; ++k) {
    if (!row[k].is_string()) return false;
  }
  return true;
}

}  // namespace

const engine::Sprite* AllCrossCom::SpriteByIconName(std::string_view iconName) const {
  for (std::size_t k = 0; k < kIconNames.size(); ++k) {
    if (kIconNames[k] == iconName) return this->*kIconSprites[k].sprite;
  }
  return this->*kIconSprites[0].sprite;
}

void AllCrossCom::Start() {
  const std::string& onOff = *StaticOnlineParams::PELAGO_SELECT_CROSS_SWITCH_NEW;
  if (onOff == "off") {
    gameObject()->SetActive(false);
  } else if (onOff == "on") {
    gameObject()->SetActive(true);
    if (!Fill()) gameObject()->SetActive(false);
  }
}

bool AllCrossCom::Fill() {
  const std::string& param = *StaticOnlineParams::PELAGO_SELECT_CROSS_PARAM;
  nlohmann::json rows = nlohmann::json::parse(param, nullptr, false);
  if (rows.is_discarded()) {
    engine::Log::Errorf("AllCrossCom: the cross parameter is not JSON: {}", param);
    return true;
  }
  std::vector<engine::Image*> slots{firstCross.Get(), secondCross.Get(), thirdCross.Get()};
  if (forthCross.Get()) slots.push_back(forthCross.Get());
  if (!rows.is_array() || rows.size() < slots.size()) return false;
  std::vector<PLCrossItem*> items;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const nlohmann::json& row = rows[i];
    PLCrossItem* item = slots[i] ? slots[i]->GetComponent<PLCrossItem>() : nullptr;
    if (!item || !IsRow(row)) return false;
    slots[i]->SetSprite(SpriteByIconName(row[0].get<std::string>()));
    item->downloadURL = row[1].get<std::string>();
    item->showAdjustURL = row[kImpressionLink].get<std::string>();
    item->clickAjustURL = row[3].get<std::string>();
    item->TagIndex = static_cast<int>(i);
    if (item->TagIndex == kLastSlot) PelagoAdManager::Instance()->SendJustUrl(item->showAdjustURL);
    items.push_back(item);
  }
  PelagoAnalyticsManager::Instance()->LogEvent(17, "crosspromotion1_impression");
  PelagoAnalyticsManager::Instance()->LogEventByPelago("Self_advertising", "crosspromotion1", "impression", "");
  for (std::size_t i = 0; i < kLastSlot; ++i) PelagoAdManager::Instance()->SendJustUrl(items[i]->showAdjustURL);
  return true;
}

void AllCrossCom::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("firstCross", firstCross);
  visitor.Field("secondCross", secondCross);
  visitor.Field("thirdCross", thirdCross);
  visitor.Field("forthCross", forthCross);
  for (const SpriteField& f : kIconSprites) engine::Sprite::Field(visitor, f.field, this->*f.sprite);
}

TESSEL_REGISTER(AllCrossCom)
