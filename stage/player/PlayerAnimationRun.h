#pragma once
// PlayerAnimationRun: animates the sprite of a walking character from its own movement: the jump or damage
// sprite while flagged, the standing sprite while x stays put, else the run frames in turn, one each 0.1 s
// of scaled time; facing left while x decreases unless the flip is fixed.

#include "engine/Engine.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace tessel::app::action::player {

class PlayerAnimationRun : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PlayerAnimationRun, engine::MonoBehaviour)

 public:
  static constexpr float IntervalRun = 0.1f;  // seconds per run frame

  void SetIsDamage(bool damage) { _IsDamage = damage; }

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  const engine::Sprite* _Idol = nullptr;
  std::vector<const engine::Sprite*> _Run;
  const engine::Sprite* _Jump = nullptr;
  const engine::Sprite* _Damage = nullptr;
  bool _IsJump = false;
  bool _IsFixedFlips = false;

 private:
  void Show(const engine::Sprite* sprite);

  bool _IsDamage = false;
  engine::Ref<engine::SpriteRenderer> _Renderer;
  engine::Vector3 _PrevPos;
  float _Timer = 0;
  size_t _Index = 0;
};

}  // namespace tessel::app::action::player
