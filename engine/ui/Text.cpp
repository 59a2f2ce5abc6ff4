#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

// The engine's default label colour, a dark grey.
Text::Text() { color_ = Color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1}; }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFont(std::string font) {
  font_ = std::move(font);
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  fontSize_ = size < 0 ? 0 : size;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  SetVerticesDirty();
}

void Text::SetSupportRichText(bool rich) {
  richText_ = rich;
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  SetVerticesDirty();
}

float Text::PreferredWidth() const {
  return TextMetrics::PreferredWidth(text_, static_cast<float>(fontSize_), richText_);
}

float Text::PreferredHeight() const {
  float wrap = 0;
  if (horizontalOverflow_ == HorizontalWrapMode::Wrap) {
    if (const RectTransform* rt = GetRectTransform()) wrap = rt->GetRect().width;
    if (wrap <= 0) wrap = 0;
  }
  return TextMetrics::PreferredHeight(text_, static_cast<float>(fontSize_), lineSpacing_, wrap, richText_);
}

int Text::LineCount() const {
  if (text_.empty()) return 0;
  float wrap = 0;
  if (horizontalOverflow_ == HorizontalWrapMode::Wrap) {
    if (const RectTransform* rt = GetRectTransform()) wrap = rt->GetRect().width;
  }
  std::vector<TextMetrics::Line> lines;
  std::string plain = richText_ ? TextMetrics::StripRichText(text_) : text_;
  TextMetrics::Layout(plain, static_cast<float>(fontSize_), wrap, lines);
  return static_cast<int>(lines.size());
}

void Text::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Text", text_);
  visitor.Field("m_Font", font_);
  visitor.Field("m_FontSize", fontSize_);
  visitor.Field("m_FontStyle", fontStyle_);
  visitor.Field("m_LineSpacing", lineSpacing_);
  visitor.Field("m_RichText", richText_);
  visitor.Field("m_Alignment", alignment_);
  visitor.Field("m_HorizontalOverflow", horizontalOverflow_);
  visitor.Field("m_VerticalOverflow", verticalOverflow_);
  visitor.Field("m_BestFit", bestFit_);
  visitor.Field("m_MinSize", bestFitMin_);
  visitor.Field("m_MaxSize", bestFitMax_);
}

TESSEL_REGISTER(Text)

}  // namespace engine
