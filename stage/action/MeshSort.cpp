/*
 * Hands its two serialized sorting settings to the shared ApplySorting step once, in Start, so
 * later changes to the fields are not applied here.
 */
#include "stage/action/MeshSort.h"

#include "stage/action/RendererSorting.h"

namespace tessel::app::action {

void MeshSort::Start() { ApplySorting(*this, _SortingLayer, _OrderInLayer); }

void MeshSort::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_SortingLayer", _SortingLayer);
  visitor.Field("_OrderInLayer", _OrderInLayer);
}

TESSEL_REGISTER(MeshSort)

}  // namespace tessel::app::action
