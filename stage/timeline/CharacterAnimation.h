#pragma once
// CharacterAnimation: a character's endless idle bounce. Each cycle waits `_Delay` seconds, then moves the
// local y to `_OffsetY` and the scale to `_Scale` over `_Sec` seconds and back again (linear); a cycle is
// `_Delay` + 2 x `_Sec` seconds.

#include "engine/Engine.h"

namespace tessel::app::timeline {

class CharacterAnimation : public engine::MonoBehaviour {
  TESSEL_COMPONENT(CharacterAnimation, engine::MonoBehaviour)

 public:
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  float _Scale = 1.1f;
  float _OffsetY = 0.1f;  // local y at the top of the bounce (absolute)
  float _Sec = 0.2f;      // seconds each way
  float _Delay = 0.5f;    // seconds before each bounce

 private:
  void Cycle();
};

}  // namespace tessel::app::timeline
