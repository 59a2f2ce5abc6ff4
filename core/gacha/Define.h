#pragma once
// Define: the prize-code markers of the gacha, matched as substrings of a capsule's or present's code.

#include <string_view>

namespace tessel::app::gacha {

struct Define {
  static constexpr std::string_view CodeMedal = "blank";  // a miss, paid out in medals
  static constexpr std::string_view CodeGoods = "goods";
  static constexpr std::string_view CodeVoiceimage = "voiceimage";
  static constexpr std::string_view CodeTicketNormal = "normal";
  static constexpr std::string_view CodeTicketGold = "gold";
  static constexpr std::string_view CodeTicketExchange = "game_console";
  // The tutorial prize, always owned.
  static constexpr std::string_view FixedVoiceImageCode = "voiceimage_0001";
};

}  // namespace tessel::app::gacha
