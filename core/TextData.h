#pragma once
// TextData: the table of localized texts, loaded once per run from a JSON text set in the editor and looked
// up by key plus the device language's suffix. {"Text": {"Common_Ok_jp": "はい", "Common_Ok": "OK"}}

#include "engine/MonoBehaviour.h"

#include <map>
#include <string>
#include <string_view>

namespace tessel::utility {

class FontAsset;

class TextData : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TextData, engine::MonoBehaviour)

 public:
  // The table's JSON shape.
  struct JsonFormat {
    std::map<std::string, std::string> Text;
    template <class V>
    void VisitJson(V& v) {
      v("Text", Text);
    }
  };

  // The text under `name` + the language suffix, each backslash-n pair made a line break; empty when no
  // table is loaded yet or the key is missing.
  static std::string Get(std::string_view name);
  // Whether a live TextData is registered.
  static bool IsInstancing();
  // The override font's name, or empty (always, since nothing registers an override).
  static std::string Font();
  // The suffix in use ("_jp", or "" for the bare keys).
  static const std::string& LanguageCode();

  void Awake() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // The table's JSON text (the editor's text asset).
  std::string _Json;
};

}  // namespace tessel::utility
