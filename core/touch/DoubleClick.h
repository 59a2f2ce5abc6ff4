#pragma once
// DoubleClick: two quick presses, and two quick releases, anywhere on the screen. Intervals are measured
// on the world's real clock, so pauses do not stretch them; the first counts from the recogniser's first
// frame. A double needs a quiet spell of more than IntervalSec before its first event and at most
// IntervalSec between its two. Publishes the pointer's screen position.

#include "core/touch/DoubleTapChain.h"
#include "core/touch/ObservableInterfaces.h"
#include "core/touch/TouchRecognizer.h"
#include "rx/Subject.h"

namespace tessel::touch {

class DoubleClick : public TouchRecognizer, public IObservableDoubleClickDown, public IObservableDoubleClickUp {
  TESSEL_COMPONENT(DoubleClick, TouchRecognizer)

 public:
  // Seconds.
  static constexpr double IntervalSec = 0.3;

  PositionStream OnDoubleClickDown() const override { return _StreamDoubleClickDown; }
  PositionStream OnDoubleClickUp() const override { return _StreamDoubleClickUp; }

 protected:
  void FirstFrame() override;
  void Sample(const PointerSample& pointer) override;

 private:
  rx::Subject<engine::Vector3> _StreamDoubleClickDown;
  rx::Subject<engine::Vector3> _StreamDoubleClickUp;
  DoubleTapChain presses_{IntervalSec};
  DoubleTapChain releases_{IntervalSec};
};

}  // namespace tessel::touch
