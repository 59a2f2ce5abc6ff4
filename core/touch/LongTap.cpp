/*
 * Times a hold from its press and publishes on each held frame past the threshold.
 */
#include "core/touch/LongTap.h"

namespace tessel::touch {

void LongTap::Sample(const PointerSample& pointer) {
  if (pointer.down) {
    holding_ = true;
    pressTime_ = TouchInput::ScaledNow();
    return;
  }
  if (!holding_) return;
  if (!pointer.held) {
    holding_ = false;
    return;
  }
  // holding_ stays set, so publishing repeats. With a threshold of 1 and a press at 5.0, a frame
  // at 5.98 is silent and those from 6.0 on publish.
  if (TouchInput::ScaledNow() - pressTime_ + TouchInput::kTimeEpsilon >= _ThresholdSenconds) {
    _StreamLongTap.OnNext(pointer.position);
  }
}

void LongTap::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_ThresholdSenconds", _ThresholdSenconds);
}

TESSEL_REGISTER(LongTap, "tessel::touch")

}  // namespace tessel::touch
