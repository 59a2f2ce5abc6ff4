#pragma once
// DoubleTouch2D: two quick presses, and then two quick releases, on its object's own collider, by the
// rule of DoubleClick (real-clock intervals, IntervalSec). Only presses and releases that the ray test puts
// on the object count; those elsewhere neither count nor reset the intervals. A double release publishes
// only after a double press on the object. Publishes the world hit point (z 0).

#include "core/touch/DoubleTapChain.h"
#include "core/touch/ObservableInterfaces.h"
#include "core/touch/TouchRecognizer.h"
#include "rx/Subject.h"

namespace tessel::touch {

class DoubleTouch2D : public TouchRecognizer, public IObservableDoubleTouchDown, public IObservableDoubleTouchUp {
  TESSEL_COMPONENT(DoubleTouch2D, TouchRecognizer)

 public:
  // Seconds.
  static constexpr double IntervalSec = 0.3;

  PositionStream OnDoubleTouchDown() const override { return _StreamDoubleTouchDown; }
  PositionStream OnDoubleTouchUp() const override { return _StreamDoubleTouchUp; }

 protected:
  void FirstFrame() override;
  void Sample(const PointerSample& pointer) override;

 private:
  rx::Subject<engine::Vector3> _StreamDoubleTouchDown;
  rx::Subject<engine::Vector3> _StreamDoubleTouchUp;
  DoubleTapChain presses_{IntervalSec};
  DoubleTapChain releases_{IntervalSec};
  bool isTouch = false;  // a double press on the object awaits its double release
};

}  // namespace tessel::touch
