#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LayoutGroup::CollectChildren() {
  children_.clear();
  for (Transform* child : transform()->Children()) {
    auto* rt = dynamic_cast<RectTransform*>(child);
    if (!rt || !rt->gameObject()->ActiveInHierarchy()) continue;
    bool ignored = false;
    for (const auto& c : rt->gameObject()->Components()) {
      if (auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && e->Enabled() && e->IgnoreLayout()) ignored = true;
    }
    if (!ignored) children_.push_back(rt);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::CalculateLayoutInputVertical() {}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::RectSize(int axis) const {
  Rect r = GetRectTransform()->GetRect();
  return axis == 0 ? r.width : r.height;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  float surplus = RectSize(axis) - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
  At(anchorMin, axis) = axis == 0 ? 0.0f : 1.0f;
  At(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
  child.SetAnchors(anchorMin, anchorMax);
  Vector2 sizeDelta = child.SizeDelta();
  if (size >= 0) {
    At(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
  }
  Vector2 pivot = child.Pivot();
  Vector2 anchored = child.AnchoredPosition();
  float s = At(sizeDelta, axis);
  At(anchored, axis) = axis == 0 ? pos + s * At(pivot, axis) : -pos - s * (1 - At(pivot, axis));
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Padding", padding_);
  visitor.Field("m_ChildAlignment", childAlignment_);
}

TESSEL_REGISTER(LayoutGroup)

}  // namespace engine
