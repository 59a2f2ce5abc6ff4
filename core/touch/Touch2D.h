#pragma once
// Touch2D: a press and a release on its object's own collider. A press that the ray test puts on the
// object publishes the world hit point (z 0) on OnTouchDown; the next release publishes its hit point on
// OnTouchUp when it too is over the object. A release elsewhere ends the touch silently.

#include "core/touch/ObservableInterfaces.h"
#include "core/touch/TouchRecognizer.h"
#include "rx/Subject.h"

namespace tessel::touch {

class Touch2D : public TouchRecognizer, public IObservableTouchDown, public IObservableTouchUp {
  TESSEL_COMPONENT(Touch2D, TouchRecognizer)

 public:
  PositionStream OnTouchDown() const override { return _StreamTouchDown; }
  PositionStream OnTouchUp() const override { return _StreamTouchUp; }

 protected:
  void Sample(const PointerSample& pointer) override;

 private:
  rx::Subject<engine::Vector3> _StreamTouchDown;
  rx::Subject<engine::Vector3> _StreamTouchUp;
  bool isTouch = false;  // a press began on the object and has not been released
};

}  // namespace tessel::touch
