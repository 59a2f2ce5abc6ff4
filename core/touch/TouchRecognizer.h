#pragma once
// TouchRecognizer: the common frame of the touch recognisers. From its first frame on it samples the
// primary pointer once per frame in its object's update, whatever the time scale and whether or not the
// component is enabled; nothing is sampled while the object is inactive, and sampling ends with the
// object. Events are published synchronously in the frame they are recognised.

#include "core/touch/TouchInput.h"
#include "engine/MonoBehaviour.h"

namespace tessel::touch {

class TouchRecognizer : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TouchRecognizer, engine::MonoBehaviour)

 public:
  void Start() final;

 protected:
  // In the first frame, before the first sample.
  virtual void FirstFrame() {}
  // Once per sampled frame.
  virtual void Sample(const PointerSample& pointer) = 0;
};

}  // namespace tessel::touch
