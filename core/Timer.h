#pragma once
// Timer: a one-shot countdown in game time that calls back once and then removes itself or its whole
// object.

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

#include <functional>

namespace tessel::utility {

class Timer : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Timer, engine::MonoBehaviour)

 public:
  using Callback = std::function<void()>;

  // A new empty scene object "Timer" with a timer of `sec` seconds that destroys its object when done.
  static Timer* Set(float sec, Callback cb);
  // A timer on `go` that removes only itself when done.
  static Timer* Set(engine::GameObject* go, float sec, Callback cb);

  // Re-arms this timer.
  void Call(float sec, Callback cb, bool isDestroyGo);

  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  float _Timer = 0;  // seconds left
  Callback _Callback;
  bool _IsDestroyGo = false;  // when done: destroy the whole object (true) or only this component
};

}  // namespace tessel::utility
