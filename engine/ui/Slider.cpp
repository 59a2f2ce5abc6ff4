#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  float next = Clamp(v);
  if (next == value_) {
    UpdateVisuals();
    return;
  }
  value_ = next;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(v))); }

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = NormalizedValue();
  int axis = Axis();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    if (Reversed()) {
      (axis == 0 ? amin.x : amin.y) = 1 - n;
    } else {
      (axis == 0 ? amax.x : amax.y) = n;
    }
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 amin{0, 0}, amax{1, 1};
    float at = Reversed() ? 1 - n : n;
    (axis == 0 ? amin.x : amin.y) = at;
    (axis == 0 ? amax.x : amax.y) = at;
    handle->SetAnchors(amin, amax);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  RectTransform* rect = handleRect_ ? handleRect_.Get() : fillRect_.Get();
  auto* area = rect ? dynamic_cast<RectTransform*>(rect->Parent()) : nullptr;
  if (!area) return;
  Canvas* canvas = GetComponentInParent<Canvas>();
  Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, camera, local)) return;
  Rect r = area->GetRect();
  int axis = Axis();
  float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
  SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Super::OnPointerDown(data);
  if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnEnable() {
  Super::OnEnable();
  Set(value_, false);
}

void Slider::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_OnValueChanged", onValueChanged_);
  visitor.Field("m_MinValue", min_);
  visitor.Field("m_MaxValue", max_);
  visitor.Field("m_WholeNumbers", wholeNumbers_);
  visitor.Field("m_Value", value_);
  visitor.Field("m_Direction", direction_);
  visitor.Field("m_FillRect", fillRect_);
  visitor.Field("m_HandleRect", handleRect_);
}

TESSEL_REGISTER(Slider)

}  // namespace engine
