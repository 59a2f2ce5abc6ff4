#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rt = GetRectTransform();
  if (!rt || fit_[axis] == FitMode::Unconstrained) return;
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                              : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_HorizontalFit", fit_[0]);
  visitor.Field("m_VerticalFit", fit_[1]);
}

TESSEL_REGISTER(ContentSizeFitter)

}  // namespace engine
