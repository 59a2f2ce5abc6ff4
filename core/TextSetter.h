#pragma once
// TextSetter: fills a label or a text mesh with a keyed text from TextData when it starts, lays it out per
// device language, and turns the emphasis-dot markup of text meshes ("<d>" before and "</d>" after each
// marked character) into a second line of dots, a "Dot" child 6.5 local units above the text.

#include "engine/Math.h"
#include "engine/MonoBehaviour.h"

#include <string>
#include <string_view>

namespace tessel::app::presenter {

class TextSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TextSetter, engine::MonoBehaviour)

 public:
  // The per-language setting slots.
  enum class Language { English = 0, Japanese = 1, Chinese = 2, Formosan = 3, French = 4, Korean = 5 };

  // One language's layout.
  struct Setting {
    bool _SetUp = false;    // apply this layout
    float _FontScale = 0;   // a text mesh's font scale (with TextMeshScalable), else the label's font size
    engine::Vector2 _Position;  // the object's local position
    void VisitFields(engine::FieldVisitor& visitor);
  };

  static constexpr std::string_view kDotOpen = "<d>";
  static constexpr std::string_view kDotClose = "</d>";
  // U+30FB, drawn above each marked character.
  static constexpr std::string_view kDot = "\xE3\x83\xBB";
  // U+3000, the blank of a full-width character.
  static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  // Local position of the dot line above its text.
  static constexpr float kDotOffsetY = 6.5f;

  // The key suffix for the device language: "_cn", "_tw", "_fr", "_jp", "_kr", or "" for the bare key.
  static std::string LangCode();
  // The setting slot for the device language.
  static Language DeviceLanguage();

  // Each character replaced by blank space of its width: a line break stays, a full-width character (2
  // bytes in Shift_JIS) becomes U+3000, any other an ordinary space.
  static std::string Pad(std::string_view text);
  // The dot line of a marked text; empty when the text has no "<d>".
  static std::string DotLine(std::string_view text);
  // The text without any "<d>" and "</d>".
  static std::string RemoveDotTags(std::string_view text);

  // Fills this object's text; runs on the component's first frame.
  void SetText();
  const Setting& SettingFor(Language language) const;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::string _VariableName;  // the text key
  Language LanguageType = Language::English;  // not read
  Setting _English, _Japanese, _Chinese, _Formosan, _French, _Korean;
};

}  // namespace tessel::app::presenter
