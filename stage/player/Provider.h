#pragma once
// Provider: the jump-state value beside the player that gimmicks listen to; it starts true, and its
// listeners hear the current value at once, then each change.

#include "engine/Engine.h"
#include "rx/ReactiveProperty.h"

namespace tessel::app::action::player {

class Provider : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Provider, engine::MonoBehaviour)

 public:
  // Sets the value; listeners are told only of a change.
  void SetJump(bool x) { _StreamJump.SetValue(x); }
  // The current value, then every change.
  rx::Observable<bool> OnStreamJump() const { return _StreamJump; }

 private:
  rx::ReactiveProperty<bool> _StreamJump{true};
};

}  // namespace tessel::app::action::player
