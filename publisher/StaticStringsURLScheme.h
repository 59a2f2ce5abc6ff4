#pragma once
// StaticStringsURLScheme: the link schemes of other apps the game may ask about, and its own. Nothing reads
// them yet; the rows are left empty until the promoted apps are listed.

#include <array>
#include <string_view>

// One app's name and its link scheme.
struct URLSchemes {
  constexpr URLSchemes() = default;
  constexpr URLSchemes(std::string_view urlName, std::string_view urlScheme) : UrlName(urlName), URLScheme(urlScheme) {}

  std::string_view UrlName;
  std::string_view URLScheme;
};

struct StaticStringsURLScheme {
  static constexpr std::array<std::string_view, 85> URLSchemeWhiteListBase{};
  static constexpr std::string_view MyURLSchemes = "";
  static constexpr std::array<URLSchemes, 33> URLSchemesPelago{};
};
