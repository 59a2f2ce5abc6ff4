#pragma once
// Probes of the stage tests: a receiver that records its object's enable hooks and events into a shared
// log, stage variables of each type, and builders of small stages (ground, a player body, a trigger zone).

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "stage/IReceiveMessage.h"
#include "stage/IVariable.h"
#include "rx/ReactiveProperty.h"

#include <functional>
#include <string>
#include <vector>

namespace tessel::test {

// Records "<object>:enable" and "<object>:receive" (with the frame when `frames` is set) into `log`.
class ReceiverProbe : public engine::MonoBehaviour, public app::action::IReceiveMessage {
  TESSEL_COMPONENT(ReceiverProbe, engine::MonoBehaviour)

 public:
  static std::vector<std::string>* log;  // tests set it
  std::function<void(ReceiverProbe&)> onReceive;
  int received = 0;

  void OnEnable() override;
  void OnReceive() override;
};

template <class T>
class ProbeVariable : public engine::MonoBehaviour, public app::action::gimmick::IVariable<T> {
 public:
  T Get() override { return value_.Value(); }
  void Set(T value) override { value_.SetValue(value); }
  rx::Observable<T> OnStream() override { return value_; }

 private:
  rx::ReactiveProperty<T> value_;
};
class ProbeVariableBool : public ProbeVariable<bool> {
  TESSEL_COMPONENT(ProbeVariableBool, engine::MonoBehaviour)
};
class ProbeVariableInt : public ProbeVariable<int> {
  TESSEL_COMPONENT(ProbeVariableInt, engine::MonoBehaviour)
};
class ProbeVariableFloat : public ProbeVariable<float> {
  TESSEL_COMPONENT(ProbeVariableFloat, engine::MonoBehaviour)
};

// An object named `name` with a ReceiverProbe, under `parent` when given; inactive when asked.
ReceiverProbe* MakeReceiver(const std::string& name, engine::Transform* parent = nullptr, bool active = true);
// A static box of `size` at `position`; a trigger when asked.
engine::BoxCollider2D* MakeStageBox(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                    bool trigger = false);
// A dynamic 1 x 1 body tagged "Player" at `position`.
engine::Rigidbody2D* MakePlayer(engine::Vector2 position);

}  // namespace tessel::test
