#include "platform/Culture.h"

#include "engine/Config.h"

#include <fmt/format.h>

#include <array>

namespace platform {
namespace {
const engine::ConfigKeyRegistration kCultureKey({"culture", "", engine::ConfigType::String, 0, 0, "",
                                                 "the device's culture, as en-US or ja-JP (en-US when not given)"});
}  // namespace
namespace {

const std::array<Culture, 9>& All() {
  static const std::array<Culture, 9> cultures = {
      Culture("", "MM/dd/yyyy", "HH:mm:ss", "AM", "PM"),
      Culture("en-US", "M/d/yyyy", "h:mm:ss tt", "AM", "PM"),
      Culture("en-GB", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"),
      Culture("ja-JP", "yyyy/MM/dd", "H:mm:ss", "午前", "午後"),
      Culture("zh-CN", "yyyy/M/d", "H:mm:ss", "上午", "下午"),
      Culture("zh-TW", "yyyy/M/d", "tt hh:mm:ss", "上午", "下午"),
      Culture("ko-KR", "yyyy-MM-dd", "tt h:mm:ss", "오전", "오후"),
      Culture("fr-FR", "dd/MM/yyyy", "HH:mm:ss", "AM", "PM"),
      Culture("de-DE", "dd.MM.yyyy", "HH:mm:ss", "AM", "PM"),
  };
  return cultures;
}

// The length of the run of `c` at the start of `pattern`.
std::size_t RunLength(std::string_view pattern, char c) {
  std::size_t n = 0;
  while (n < pattern.size() && pattern[n] == c) ++n;
  return n;
}

std::string Number(int v, bool wide) { return wide ? fmt::format("{:02}", v) : fmt::format("{}", v); }

bool IsField(char c) { return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's'; }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = s[i], b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

}  // namespace

const Culture* Culture::Find(std::string_view name) {
  for (const Culture& c : All()) {
    if (c.Name() == name) return &c;
  }
  return nullptr;
}

const Culture& Culture::Invariant() { return All()[0]; }

const Culture& Culture::Current() {
  const Culture* c = Find(engine::Config::GetString("culture", "en-US"));
  return c ? *c : Invariant();
}

std::string Culture::FormatDateTime(DateTime value) const {
  return Format(value, shortDate_) + " " + Format(value, longTime_);
}

std::string Culture::Format(DateTime value, std::string_view pattern) const {
  std::string out;
  while (!pattern.empty()) {
    char c = pattern[0];
    std::size_t n = (IsField(c) || c == 't') ? RunLength(pattern, c) : 1;
    bool wide = n >= 2;
    switch (c) {
      case 'y': out += fmt::format("{:04}", value.Year()); break;
      case 'M': out += Number(value.Month(), wide); break;
      case 'd': out += Number(value.Day(), wide); break;
      case 'H': out += Number(value.Hour(), wide); break;
      case 'h': {
        int h = value.Hour() % 12;
        out += Number(h == 0 ? 12 : h, wide);
        break;
      }
      case 'm': out += Number(value.Minute(), wide); break;
      case 's': out += Number(value.Second(), wide); break;
      case 't': out += value.Hour() < 12 ? am_ : pm_; break;
      default: out.push_back(c); break;
    }
    pattern.remove_prefix(n);
  }
  return out;
}

std::optional<DateTime> Culture::Parse(std::string_view text, std::string_view pattern) const {
  int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
  int pm = -1;  // -1: no designator in the pattern
  bool twelveHour = false;
  while (!pattern.empty()) {
    char c = pattern[0];
    std::size_t n = (IsField(c) || c == 't') ? RunLength(pattern, c) : 1;
    pattern.remove_prefix(n);
    if (c == 't') {
      if (StartsWithNoCase(text, am_)) {
        text.remove_prefix(am_.size());
        pm = 0;
      } else if (StartsWithNoCase(text, pm_)) {
        text.remove_prefix(pm_.size());
        pm = 1;
      } else {
        return std::nullopt;
      }
      continue;
    }
    if (!IsField(c)) {
      if (text.empty() || text[0] != c) return std::nullopt;
      text.remove_prefix(1);
      continue;
    }
    std::size_t maxDigits = c == 'y' ? 4 : 2;
    std::size_t minDigits = c == 'y' ? 4 : 1;
    std::size_t digits = 0;
    int v = 0;
    while (digits < maxDigits && digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
      v = v * 10 + (text[digits] - '0');
      ++digits;
    }
    if (digits < minDigits) return std::nullopt;
    text.remove_prefix(digits);
    switch (c) {
      case 'y': year = v; break;
      case 'M': month = v; break;
      case 'd': day = v; break;
      case 'H': hour = v; break;
      case 'h':
        hour = v;
        twelveHour = true;
        break;
      case 'm': minute = v; break;
      case 's': second = v; break;
      default: break;
    }
  }
  if (!text.empty() || year < 0 || month < 0 || day < 0) return std::nullopt;
  if (twelveHour) {
    if (hour < 1 || hour > 12) return std::nullopt;
    if (pm >= 0) hour = hour % 12 + (pm == 1 ? 12 : 0);
  }
  return DateTime::FromParts(year, month, day, hour, minute, second);
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) const {
  if (auto v = Parse(text, shortDate_ + " " + longTime_)) return v;
  if (auto v = Parse(text, shortDate_)) return v;
  return DateTime::ParseIso8601(text);
}

}  // namespace platform
