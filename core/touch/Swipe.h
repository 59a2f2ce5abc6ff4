#pragma once
// Swipe: a flick or a tap anywhere on the screen. A press opens a window of ThresholdSenconds of scaled
// game time (it stays open while the time scale is 0); the first release inside it decides. From the
// press to the release, a move of at least ThresholdDistance screen pixels is a swipe in exactly one of
// four directions (horizontal when the move is at least as wide as it is tall); a shorter one is a tap,
// published with the release's screen position on OnTouchUp. A release after the window gives nothing.

#include "core/touch/ObservableInterfaces.h"
#include "core/touch/TouchRecognizer.h"
#include "rx/Subject.h"

namespace tessel::touch {

class Swipe : public TouchRecognizer,
              public IObservableSwipeLeft,
              public IObservableSwipeRight,
              public IObservableSwipeDown,
              public IObservableSwipeUp,
              public IObservableTouchUp {
  TESSEL_COMPONENT(Swipe, TouchRecognizer)

 public:
  SwipeStream OnSwipeLeft() const override { return _StreamSwipeLeft; }
  SwipeStream OnSwipeRight() const override { return _StreamSwipeRight; }
  SwipeStream OnSwipeDown() const override { return _StreamSwipeDown; }
  SwipeStream OnSwipeUp() const override { return _StreamSwipeUp; }
  // Taps: releases that moved less than ThresholdDistance.
  PositionStream OnTouchUp() const override { return _StreamTapUp; }
  void VisitFields(engine::FieldVisitor& visitor) override;

  float ThresholdSenconds = 1;    // scaled seconds from the press within which the release must come
  float ThresholdDistance = 100;  // screen pixels, whatever the screen's density

 protected:
  void Sample(const PointerSample& pointer) override;

 private:
  rx::Subject<rx::Unit> _StreamSwipeLeft;
  rx::Subject<rx::Unit> _StreamSwipeRight;
  rx::Subject<rx::Unit> _StreamSwipeDown;
  rx::Subject<rx::Unit> _StreamSwipeUp;
  rx::Subject<engine::Vector3> _StreamTapUp;
  bool waiting_ = false;
  double pressTime_ = 0;  // scaled seconds
  engine::Vector3 start_;
};

}  // namespace tessel::touch
