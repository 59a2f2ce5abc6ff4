/*
 * Chooses the child renderer's sprite each frame: jump wins over damage, and otherwise a change in
 * x since the last frame decides between idle and the run cycle.
 */
#include "stage/player/PlayerAnimationRun.h"

#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace tessel::app::action::player {

void PlayerAnimationRun::Start() {
  _Renderer = GetComponentInChildren<engine::SpriteRenderer>();
  _PrevPos = transform()->Position();
  _Timer = 0;
  _Index = 0;
}

void PlayerAnimationRun::Show(const engine::Sprite* sprite) {
  if (_Renderer) _Renderer->SetSprite(sprite);
}

void PlayerAnimationRun::Update() {
  const engine::Vector3 pos = transform()->Position();
  const bool moved = pos.x != _PrevPos.x;
  if (_IsJump) {
    Show(_Jump);
  } else if (_IsDamage) {
    Show(_Damage);
  } else if (!moved) {
    _Timer = 0;
    _Index = 0;
    Show(_Idol);
  } else {
    // Standing still zeroed the timer, so the idle sprite stays until IntervalRun has built up,
    // and then _Run[0] shows.
    _Timer += engine::Time::DeltaTime();
    if (_Timer >= IntervalRun && !_Run.empty()) {
      Show(_Run[_Index]);
      _Timer = 0;
      // Three sprites cycle 0, 1, 2, 0; the empty check also keeps this modulo from dividing by
      // zero.
      _Index = (_Index + 1) % _Run.size();
    }
  }
  // Applies during jump and damage too; without horizontal movement the last facing stays.
  if (!_IsFixedFlips && moved && _Renderer) _Renderer->SetFlipX(pos.x < _PrevPos.x);
  _PrevPos = pos;
}

void PlayerAnimationRun::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  engine::Sprite::Field(visitor, "_Idol", _Idol);
  engine::Sprite::ListField(visitor, "_Run", _Run);
  engine::Sprite::Field(visitor, "_Jump", _Jump);
  engine::Sprite::Field(visitor, "_Damage", _Damage);
  visitor.Field("_IsJump", _IsJump);
  visitor.Field("_IsFixedFlips", _IsFixedFlips);
}

TESSEL_REGISTER(PlayerAnimationRun)

}  // namespace tessel::app::action::player
