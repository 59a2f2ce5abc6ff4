#pragma once
// SensorLatch: the fired latch of a contact sensor. A contact of an object with the sensor's tag acts
// unless the latch is set; a sensor that fires once sets it after acting, for as long as it lives.

#include "engine/GameObject.h"

#include <string_view>

namespace tessel::app::action::event {

class SensorLatch {
 public:
  void Clear() { fired_ = false; }
  bool Fired() const { return fired_; }

  // Runs `act` when `other` carries `tag` (exact) and the latch is clear; then sets the latch if `once`.
  template <class F>
  void Fire(const engine::GameObject* other, std::string_view tag, bool once, F&& act) {
    if (!other || !other->CompareTag(tag) || fired_) return;
    act();
    if (once) fired_ = true;
  }

 private:
  bool fired_ = false;
};

}  // namespace tessel::app::action::event
