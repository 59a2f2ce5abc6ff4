#include "core/AppLanguage.h"

#include "engine/Config.h"

#include <array>
#include <utility>

namespace tessel::utility {
namespace {
const engine::ConfigKeyRegistration kLanguageKeyDecl({std::string(AppLanguage::kLanguageKey), "", engine::ConfigType::String,
                                                      0, 0, "", "the device's language name (from culture when not given)"});

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 12> kNames = {{
    {"English", SystemLanguage::English},
    {"Japanese", SystemLanguage::Japanese},
    {"Chinese", SystemLanguage::Chinese},
    {"ChineseSimplified", SystemLanguage::ChineseSimplified},
    {"ChineseTraditional", SystemLanguage::ChineseTraditional},
    {"French", SystemLanguage::French},
    {"Korean", SystemLanguage::Korean},
    {"German", SystemLanguage::German},
    {"Spanish", SystemLanguage::Spanish},
    {"Italian", SystemLanguage::Italian},
    {"Portuguese", SystemLanguage::Portuguese},
    {"Russian", SystemLanguage::Russian},
}};

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 10> kCultures = {{
    {"en", SystemLanguage::English},
    {"ja", SystemLanguage::Japanese},
    {"fr", SystemLanguage::French},
    {"ko", SystemLanguage::Korean},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
    {"it", SystemLanguage::Italian},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"zh", SystemLanguage::ChineseSimplified},
}};

}  // namespace

SystemLanguage AppLanguage::FromName(std::string_view name) {
  for (const auto& [n, language] : kNames) {
    if (n == name) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage AppLanguage::FromCulture(std::string_view culture) {
  std::string_view lang = culture.substr(0, culture.find_first_of("-_"));
  if (lang == "zh") {
    std::string_view rest = culture.substr(lang.size());
    if (rest.find("TW") != std::string_view::npos || rest.find("HK") != std::string_view::npos ||
        rest.find("MO") != std::string_view::npos || rest.find("Hant") != std::string_view::npos) {
      return SystemLanguage::ChineseTraditional;
    }
  }
  for (const auto& [code, language] : kCultures) {
    if (code == lang) return language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage AppLanguage::Language() {
  if (auto name = engine::Config::Find(kLanguageKey)) return FromName(*name);
  if (auto culture = engine::Config::Find("culture")) return FromCulture(*culture);
  return SystemLanguage::English;
}

}  // namespace tessel::utility
