#include "core/TextSetter.h"

#include "core/AppLanguage.h"
#include "core/TextData.h"
#include "core/TextMeshScalable.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "platform/ShiftJis.h"

namespace tessel::app::presenter {
namespace {

using utility::AppLanguage;
using utility::SystemLanguage;

// The UTF-8 length of the character that starts with `lead`; 1 for a stray byte.
std::size_t CharLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Calls `f` with each character of `text` (its UTF-8 bytes).
template <class F>
void ForEachChar(std::string_view text, F&& f) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
    f(text.substr(i, n));
    i += n;
  }
}

void AppendDots(std::string& out, std::string_view marked) {
  ForEachChar(marked, [&](std::string_view) { out += TextSetter::kDot; });
}

}  // namespace

TextSetter::Language TextSetter::DeviceLanguage() {
  switch (AppLanguage::Language()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return Language::Chinese;
    case SystemLanguage::ChineseTraditional: return Language::Formosan;
    case SystemLanguage::French: return Language::French;
    case SystemLanguage::Japanese: return Language::Japanese;
    case SystemLanguage::Korean: return Language::Korean;
    default: return Language::English;
  }
}

std::string TextSetter::LangCode() {
  switch (DeviceLanguage()) {
    case Language::Chinese: return "_cn";
    case Language::Formosan: return "_tw";
    case Language::French: return "_fr";
    case Language::Japanese: return "_jp";
    case Language::Korean: return "_kr";
    case Language::English: break;
  }
  return "";
}

std::string TextSetter::Pad(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachChar(text, [&](std::string_view c) {
    if (c == "\n") {
      out.push_back('\n');
    } else if (platform::ShiftJis::CharByteCount(c) == 2) {
      out += kIdeographicSpace;
    } else {
      out.push_back(' ');
    }
  });
  return out;
}

std::string TextSetter::DotLine(std::string_view text) {
  std::size_t open = text.find(kDotOpen);
  if (open == std::string_view::npos) return {};
  std::string dots = Pad(text.substr(0, open));
  std::size_t pos = open + kDotOpen.size();
  while (true) {
    std::size_t close = text.find(kDotClose, pos);
    if (close == std::string_view::npos) break;  // an unclosed mark ends the dot line
    AppendDots(dots, text.substr(pos, close - pos));
    pos = close + kDotClose.size();
    std::size_t next = text.find(kDotOpen, pos);
    if (next == std::string_view::npos) {
      dots += Pad(text.substr(pos));
      break;
    }
    dots += Pad(text.substr(pos, next - pos));
    pos = next + kDotOpen.size();
  }
  return dots;
}

std::string TextSetter::RemoveDotTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, kDotOpen.size()) == kDotOpen) {
      i += kDotOpen.size();
    } else if (text.substr(i, kDotClose.size()) == kDotClose) {
      i += kDotClose.size();
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

}  // namespace tessel::app::presenter

// ---- the component --------------------------------------------------------------------------------------

namespace tessel::app::presenter {

void TextSetter::Setting::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("_SetUp", _SetUp);
  visitor.Field("_FontScale", _FontScale);
  visitor.Field("_Position", _Position);
}

const TextSetter::Setting& TextSetter::SettingFor(Language language) const {
  switch (language) {
    case Language::Japanese: return _Japanese;
    case Language::Chinese: return _Chinese;
    case Language::Formosan: return _Formosan;
    case Language::French: return _French;
    case Language::Korean: return _Korean;
    case Language::English: break;
  }
  return _English;
}

void TextSetter::Start() { SetText(); }

void TextSetter::SetText() {
  const Setting& setting = SettingFor(DeviceLanguage());
  auto* label = GetComponent<engine::Text>();
  auto* mesh = GetComponent<engine::TextMesh>();
  if (setting._SetUp) {
    transform()->SetLocalPosition({setting._Position.x, setting._Position.y, 0});
    if (auto* scalable = GetComponent<utility::TextMeshScalable>()) {
      scalable->SetFontScale(setting._FontScale);
    } else if (label) {
      label->SetFontSize(static_cast<int>(setting._FontScale));
    }
    // A text mesh without its scaler has no size to take; it keeps its own and still gets its text.
  }
  std::string text = utility::TextData::Get(_VariableName);
  if (label) {
    label->SetText(std::move(text));
    return;
  }
  if (!mesh) return;
  if (text.find(kDotOpen) != std::string::npos) {
    engine::GameObject* dot = engine::Instantiate(gameObject(), transform());
    dot->SetName("Dot");
    dot->transform()->SetLocalScale({1, 1, 1});
    dot->transform()->SetLocalPosition({0, kDotOffsetY, 0});
    if (auto* copied = dot->GetComponent<TextSetter>()) engine::DestroyImmediate(copied);
    if (auto* dotMesh = dot->GetComponent<engine::TextMesh>()) dotMesh->SetText(DotLine(text));
    text = RemoveDotTags(text);
  }
  mesh->SetText(std::move(text));
}

void TextSetter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_VariableName", _VariableName);
  visitor.Field("LanguageType", LanguageType);
  visitor.Field("_English", _English);
  visitor.Field("_Japanese", _Japanese);
  visitor.Field("_Chinese", _Chinese);
  visitor.Field("_Formosan", _Formosan);
  visitor.Field("_French", _French);
  visitor.Field("_Korean", _Korean);
}

TESSEL_REGISTER(TextSetter, { c.Method("SetText", &TextSetter::SetText); })

}  // namespace tessel::app::presenter
