#include "core/TextData.h"

#include "core/FontAsset.h"
#include "core/TextSetter.h"
#include "engine/Log.h"
#include "engine/PerWorld.h"
#include "engine/World.h"
#include "platform/Json.h"

#include <optional>

namespace tessel::utility {
namespace {

engine::PerWorld<engine::Ref<TextData>> _Instance;
engine::PerWorld<std::optional<TextData::JsonFormat>> _Data;  // parsed once per run
engine::PerWorld<std::string> _LanguageCode;
engine::PerWorld<engine::Ref<FontAsset>> _FontAsset;

}  // namespace

std::string TextData::Get(std::string_view name) {
  if (!*_Data) return {};
  std::string key(name);
  key += _LanguageCode;
  auto found = (*_Data)->Text.find(key);
  if (found == (*_Data)->Text.end()) return {};
  const std::string& stored = found->second;
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
      text.push_back('\n');
      ++i;
    } else {
      text.push_back(stored[i]);
    }
  }
  return text;
}

bool TextData::IsInstancing() {
  const TextData* data = _Instance->Get();
  return data && data->IsLive();
}

std::string TextData::Font() { return *_FontAsset ? (*_FontAsset)->Data() : std::string(); }

const std::string& TextData::LanguageCode() { return _LanguageCode; }

void TextData::Awake() {
  if (IsInstancing() && _Instance->Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _Instance->Reset(this);
  if (!*_Data) {
    platform::Result<JsonFormat> parsed = platform::Json::Read<JsonFormat>(_Json);
    if (parsed) {
      _Data = std::move(*parsed);
    } else {
      // Every lookup then answers empty, as before a table is loaded; a later TextData may bring a good one.
      engine::Log::Errorf("TextData: the text table cannot be read: {}", parsed.Error());
    }
  }
  _LanguageCode = app::presenter::TextSetter::LangCode();
}

void TextData::OnDestroy() {
  if (_Instance->Get() == this) _Instance->Reset();
}

void TextData::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Json", _Json);
}

TESSEL_REGISTER(TextData, {})

}  // namespace tessel::utility
