#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                  float& flexible) const {
  if (!controlSize_[axis]) {
    Vector2 size = child.SizeDelta();
    min = axis == 0 ? size.x : size.y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : children_) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = RectSize(axis);
  float alignment = AlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  if (alongOtherAxis) {
    float innerSize = size - padding;
    for (RectTransform* child : children_) {
      float min, preferred, flexible;
      ChildSizes(*child, axis, min, preferred, flexible);
      float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
      float start = StartOffset(axis, required);
      if (controlSize_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        Vector2 own = child->SizeDelta();
        float offsetInCell = (required - (axis == 0 ? own.x : own.y)) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
  float itemFlexibleMultiplier = 0;
  float surplus = size - TotalPreferredSize(axis);
  if (surplus > 0) {
    if (TotalFlexibleSize(axis) == 0) {
      pos = StartOffset(axis, TotalPreferredSize(axis) - padding);
    } else {
      itemFlexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
    minMaxLerp = Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
  }
  for (RectTransform* child : children_) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, min, preferred, flexible);
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize_[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      Vector2 own = child->SizeDelta();
      float offsetInCell = (childSize - (axis == 0 ? own.x : own.y)) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Spacing", spacing_);
  visitor.Field("m_ChildForceExpandWidth", forceExpand_[0]);
  visitor.Field("m_ChildForceExpandHeight", forceExpand_[1]);
  visitor.Field("m_ChildControlWidth", controlSize_[0]);
  visitor.Field("m_ChildControlHeight", controlSize_[1]);
}

TESSEL_REGISTER(HorizontalOrVerticalLayoutGroup)

}  // namespace engine
