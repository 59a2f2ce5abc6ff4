#pragma once
// DoubleTapChain: the double-press rule over one chain of events (presses, or releases). Of the last two
// intervals between events, the older must exceed the limit and the newer must not: two quick events
// after a quiet spell. So three or four quick taps give one double, not two or three.

namespace tessel::touch {

class DoubleTapChain {
 public:
  // `intervalSec`: the longest gap of a double, seconds.
  explicit DoubleTapChain(double intervalSec) : intervalSec_(intervalSec) {}

  // The first interval counts from `now` (seconds on the clock later events use).
  void Begin(double now);
  // One event at `now`; true when it completes a double.
  bool Add(double now);

 private:
  double intervalSec_;
  double last_ = 0;
  double older_ = 0, newer_ = 0;
  int intervals_ = 0;
};

}  // namespace tessel::touch
