#include "core/touch/DoubleTapChain.h"

#include "core/touch/TouchInput.h"

namespace tessel::touch {

void DoubleTapChain::Begin(double now) {
  last_ = now;
  intervals_ = 0;
}

bool DoubleTapChain::Add(double now) {
  older_ = newer_;
  newer_ = now - last_;
  last_ = now;
  if (++intervals_ < 2) return false;
  double limit = intervalSec_ + TouchInput::kTimeEpsilon;
  return older_ > limit && newer_ <= limit;
}

}  // namespace tessel::touch
