/*
 * Records where and when a press began, then classifies its release as a tap or one of four
 * swipes.
 */
#include "core/touch/Swipe.h"

#include <cmath>

namespace tessel::touch {

void Swipe::Sample(const PointerSample& pointer) {
  if (pointer.down) {
    waiting_ = true;
    pressTime_ = TouchInput::ScaledNow();
    start_ = pointer.position;
    return;
  }
  if (!waiting_) return;
  // Tested before the release, so a release in the first frame past the window is dropped too.
  if (TouchInput::ScaledNow() - pressTime_ > ThresholdSenconds + TouchInput::kTimeEpsilon) {
    waiting_ = false;
    return;
  }
  if (!pointer.up) return;
  waiting_ = false;
  // The vector runs from release back to press, so its signs are reversed: a press at x 300
  // released at x 150 gives 150, a left swipe.
  engine::Vector3 v = start_ - pointer.position;
  v.z = 0;
  // Squared lengths avoid a root; a move of (60, 80) gives 10000, which is not below 100 squared,
  // so it is a swipe.
  if (v.SqrMagnitude() < ThresholdDistance * ThresholdDistance) {
    _StreamTapUp.OnNext(pointer.position);
  } else if (std::abs(v.x) >= std::abs(v.y)) {
    (v.x >= 0 ? _StreamSwipeLeft : _StreamSwipeRight).OnNext(rx::Unit{});
  } else {
    (v.y >= 0 ? _StreamSwipeDown : _StreamSwipeUp).OnNext(rx::Unit{});
  }
}

void Swipe::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("ThresholdSenconds", ThresholdSenconds);
  visitor.Field("ThresholdDistance", ThresholdDistance);
}

TESSEL_REGISTER(Swipe, "tessel::touch")

}  // namespace tessel::touch
