/*
 * Passes its serialized layer and order to the shared ApplySorting step in Start, the only place
 * here where the two fields take effect.
 */
#include "stage/action/TextMeshSort.h"

#include "stage/action/RendererSorting.h"

namespace tessel::app::action {

void TextMeshSort::Start() { ApplySorting(*this, _SortingLayer, _OrderInLayer); }

void TextMeshSort::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_SortingLayer", _SortingLayer);
  visitor.Field("_OrderInLayer", _OrderInLayer);
}

TESSEL_REGISTER(TextMeshSort)

}  // namespace tessel::app::action
