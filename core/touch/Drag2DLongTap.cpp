#include "core/touch/Drag2DLongTap.h"

namespace tessel::touch {

bool Drag2DLongTap::OnObject(const PointerSample& pointer) const {
  return TouchInput::HitPoint(*gameObject(), pointer.position, TouchInput::OwnLayer(*gameObject())).has_value();
}

void Drag2DLongTap::Sample(const PointerSample& pointer) {
  double now = TouchInput::ScaledNow();
  // A press while a drag goes on (its release came while the object was inactive) only moves it.
  if (pointer.down && !isDrag) {
    if (OnObject(pointer)) time = now;
    return;
  }
  if (time <= 0) return;
  if (pointer.up) {
    if (isDrag) PublishEnd(TouchInput::StagePoint(pointer.position));
    time = 0;
    isDrag = false;
  } else if (!pointer.held) {
    return;
  } else if (isDrag) {
    if (auto position = TouchInput::StagePoint(pointer.position)) PublishDrag(*position);
  } else if (!OnObject(pointer)) {
    time = 0;
  } else if (now - time + TouchInput::kTimeEpsilon >= _ThresholdSenconds) {
    if (auto position = TouchInput::StagePoint(pointer.position)) {
      isDrag = true;
      PublishStart(*position);
    }
  }
}

void Drag2DLongTap::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_ThresholdSenconds", _ThresholdSenconds);
}

TESSEL_REGISTER(Drag2DLongTap, "tessel::touch")

}  // namespace tessel::touch
