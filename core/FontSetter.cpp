#include "core/FontSetter.h"

#include "core/TextData.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace tessel::utility {

void FontSetter::Start() {
  auto* label = GetComponent<engine::Text>();
  std::string font = TextData::Font();
  if (label && !font.empty()) label->SetFont(std::move(font));
}

TESSEL_REGISTER(FontSetter, {})

}  // namespace tessel::utility
