#pragma once
// MarlowUtilsTools: the run-wide flags that carry state between the scenes of one run, and small helpers:
// the countdown text, random ids, the 64-bit bucketing hash and a tolerant JSON member lookup. The class is
// a component type used only through its statics. The flags start with the values below at every launch
// (each new World) and are never stored.

#include "engine/PerWorld.h"
#include "engine/Engine.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class MarlowUtilsTools : public engine::MonoBehaviour {
  TESSEL_COMPONENT(MarlowUtilsTools, engine::MonoBehaviour)

 public:
  // ---- run-wide flags ----
  // The save point the player reached in this play; 0 for none.
  static inline engine::PerWorld<int> HasAchiveSavePointNo;
  // A hint page was obtained in this play.
  static inline engine::PerWorld<bool> hasGetHintThisLevel;
  // Game overs in a row, behind the skip offer.
  static inline engine::PerWorld<int> failCountN;
  // The stage was opened by a rewarded video.
  static inline engine::PerWorld<bool> enterByVideoFlg;
  // Banners may show in the current scene.
  static inline engine::PerWorld<bool> isCanShowBanner;
  // The first stage's scene name on the very first launch.
  static inline engine::PerWorld<std::string> firstStageName{[] { return std::string("Stage101"); }};
  // 1: the boot scene went to the home scene; 2: straight into the first stage; 0 once used.
  static inline engine::PerWorld<int> ToTopFlg;
  static inline engine::PerWorld<bool> _ShowAllStages{[] { return true; }};
  // The home screen's start-up cross promotion was shown in this run.
  static inline engine::PerWorld<bool> _hasShowedStartCross;
  // The 62 characters of random ids: 0-9, a-z, A-Z.
  static constexpr std::array<char, 62> constant = {
      '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k',
      'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', 'A', 'B', 'C', 'D', 'E', 'F',
      'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

  // ---- banner switches ----
  // A scene with a banner opened: the flag on, then a banner loaded and "shown" (removed: banners never
  // show).
  static void ChangeSceneShowBanner();
  // A scene without a banner opened: the flag off and the banner hidden without clearing it.
  static void Change2NoBannerScene();

  // ---- helpers ----
  // A countdown from a whole number of seconds: "00:59", "01:01", "01:01:01", "1天01:01:01"; "" for an
  // empty text. Throws std::invalid_argument for a text that is not a decimal 64-bit integer.
  static std::string formatDateTimeSplitDot(std::string_view secondTime);
  // `Length` characters drawn uniformly from `constant` (the run's random generator); "" for 0 or less.
  static std::string GenerateRandomNumber(int Length);
  // MakeHashValue of the text's bytes with the seed 3999999979.
  static std::uint64_t StringToHashValue(std::string_view source);
  // MurmurHash64B (multiplier 0x5bd1e995, shift 24), except that a tail of 1 to 3 bytes is taken from the
  // first bytes of the key, not its last ones; the result is h1 in the high half, h2 in the low half.
  static std::uint64_t MakeHashValue(std::span<const std::uint8_t> key, std::uint32_t seed);
  // The text of member `key` of the JSON object `onlineStr`: a string's text, a number's digits (a
  // fraction in its shortest form). `defaultValue` for a text that is no JSON object, a missing member or
  // a member of another kind, each logged.
  static std::string ParseJsonParamDataWithNoExtra(std::string_view onlineStr, std::string_view key,
                                                   std::string_view defaultValue);
};
