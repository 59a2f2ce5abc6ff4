#pragma once
// ActionBase: a component base whose per-frame work is a swappable callback, with delayed, next-frame,
// end-of-frame and repeating calls for its subclasses.

#include "engine/MonoBehaviour.h"

#include <functional>

namespace tessel::utility {

class ActionBase : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ActionBase, engine::MonoBehaviour)

 public:
  using Callback = std::function<void()>;

  ActionBase();
  void Update() override;

 protected:
  // `_Update` does nothing again; a running repeating call stops.
  void SetNothing();
  // Calls `cb` after `sec` seconds of game time (it stands still while the game is paused).
  void DelayAction(float sec, Callback cb);
  // Calls `cb` in the next frame.
  void NextFrameAction(Callback cb);
  // Calls `cb`, when given, at the end of the current frame, after it has been drawn.
  void CallEndOfFrame(Callback cb);
  // Makes `cb` this component's repeating call, every `sec` seconds of game time (the excess over `sec` is
  // dropped at each call); with `immediate`, `cb` also runs at once. Replaces any other repeating call.
  void IntervalAction(float sec, Callback cb, bool immediate);

  // The work done each frame.
  Callback _Update;

 private:
  float _IntervalTimer = 0;  // seconds accumulated by the repeating call
};

}  // namespace tessel::utility
