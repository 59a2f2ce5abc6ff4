#include "core/native/Share.h"

#include "core/TextData.h"

namespace tessel::utility {

std::string Share::GoodsText(bool isGot) {
  return TextData::Get(isGot ? "ShareGacha1" : "ShareGacha2") + " " + TextData::Get("ShareTag") + "\n" +
         TextData::Get("ShareUrl");
}

std::string Share::StageText(std::string_view key, int no) {
  std::string text = TextData::Get(key);
  const std::string number = std::to_string(no);
  for (std::size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + number.size())) {
    text.replace(at, 3, number);
  }
  return text + " " + TextData::Get("ShareTag") + "\n" + TextData::Get("ShareUrl") + "\n" + TextData::Get("ShareVideo");
}

void Share::Goods(const engine::Sprite* sprite, bool isGot) {
  std::string text = GoodsText(isGot);
  CreateShareImage(sprite, [this, text] { Twitter(text, true, nullptr); });
}

void Share::GameClear(int no) { Twitter(StageText("ShareClear", no), false, nullptr); }

void Share::GameOver(int no) { Twitter(StageText("ShareDead", no), false, nullptr); }

TESSEL_REGISTER(Share, {
  c.Method("GameClear", &Share::GameClear);
  c.Method("GameOver", &Share::GameOver);
})

}  // namespace tessel::utility
