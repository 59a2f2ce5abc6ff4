#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_IgnoreLayout", ignoreLayout_);
  visitor.Field("m_MinWidth", minWidth_);
  visitor.Field("m_PreferredWidth", preferredWidth_);
  visitor.Field("m_FlexibleWidth", flexibleWidth_);
  visitor.Field("m_MinHeight", minHeight_);
  visitor.Field("m_PreferredHeight", preferredHeight_);
  visitor.Field("m_FlexibleHeight", flexibleHeight_);
  visitor.Field("m_LayoutPriority", priority_);
}

TESSEL_REGISTER(LayoutElement)

}  // namespace engine
