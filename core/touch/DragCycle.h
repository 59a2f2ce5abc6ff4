#pragma once
// DragCycle: the drag that begins with a press. A press that meets the start condition starts the drag;
// the pointer may then leave the object and the drag goes on until the release, wherever it is. A press
// that fails the condition, and its release, do nothing. A drag whose release came while the object was
// inactive goes on with the next frame sampled and ends with the next release seen.

#include "core/touch/DragRecognizer.h"

namespace tessel::touch {

class DragCycle : public DragRecognizer {
  TESSEL_COMPONENT(DragCycle, DragRecognizer)

 protected:
  // The start position of a press that starts a drag; nothing when it does not.
  virtual std::optional<engine::Vector3> StartPosition(const PointerSample& pointer) = 0;
  // The position published for the pointer during the drag and at its end; nothing without a camera.
  virtual std::optional<engine::Vector3> Position(const PointerSample& pointer) = 0;

  void Sample(const PointerSample& pointer) final;

 private:
  bool on = false;  // between a drag's start and its end
};

}  // namespace tessel::touch
