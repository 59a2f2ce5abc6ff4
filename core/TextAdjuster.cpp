#include "core/TextAdjuster.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tessel::utility {

void TextAdjuster::Start() {
  auto* label = GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Warningf("TextAdjuster on \"{}\" has no label", gameObject()->Name());
    return;
  }
  firstFontSize_ = label->FontSize();
  // The first frame's text is fitted but never shrunk.
  measuredText_ = label->GetText();
  fittedText_ = label->GetText();
  refit_ = true;
}

void TextAdjuster::Update() {
  if (!_IsLimitWidth) return;
  auto* label = GetComponent<engine::Text>();
  if (!label || label->GetText() == measuredText_) return;
  measuredText_ = label->GetText();
  int size = firstFontSize_;
  label->SetFontSize(size);
  while (size > 0 && label->PreferredWidth() >= _LimitWidth) label->SetFontSize(--size);
  // A shrink changes the size of an unchanged text: the next fit must not be skipped.
  refit_ = true;
}

void TextAdjuster::LateUpdate() {
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  if (!refit_ && label->GetText() == fittedText_) return;
  refit_ = false;
  fittedText_ = label->GetText();
  if (auto* box = dynamic_cast<engine::RectTransform*>(transform())) {
    box->SetSizeDelta({label->PreferredWidth(), label->PreferredHeight()});
  }
}

void TextAdjuster::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_IsLimitWidth", _IsLimitWidth);
  visitor.Field("_LimitWidth", _LimitWidth);
}

TESSEL_REGISTER(TextAdjuster, {})

}  // namespace tessel::utility
