#include "engine/render/TextMesh.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kFontDefaultSize = 13;
// World units per font pixel at character size 1.
constexpr float kUnitsPerPixel = 0.1f;
}  // namespace

Vector2 TextMesh::Size() const {
  float px = static_cast<float>(fontSize_ > 0 ? fontSize_ : kFontDefaultSize);
  float scale = characterSize_ * kUnitsPerPixel;
  std::string plain = richText_ ? TextMetrics::StripRichText(text_) : text_;
  std::vector<TextMetrics::Line> lines;
  TextMetrics::Layout(plain, px, 0, lines);
  float width = 0;
  for (const auto& l : lines) width = std::max(width, l.width);
  float height = TextMetrics::HeightOfLines(static_cast<int>(lines.size()), px, lineSpacing_);
  return {width * scale, height * scale};
}

void TextMesh::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Text", text_);
  visitor.Field("m_FontSize", fontSize_);
  visitor.Field("m_CharacterSize", characterSize_);
  visitor.Field("m_LineSpacing", lineSpacing_);
  visitor.Field("m_Anchor", anchor_);
  visitor.Field("m_Alignment", alignment_);
  visitor.Field("m_TabSize", tabSize_);
  visitor.Field("m_RichText", richText_);
  visitor.Field("m_Color", color_);
  visitor.Field("m_Font", font_);
  visitor.Field("m_OffsetZ", offsetZ_);
}

TESSEL_REGISTER(TextMesh)

}  // namespace engine
