#pragma once
// Player: the player character, a state machine of two actions (one run each frame, one each physics step)
// installed by each state's entry. Move walks while a control is held (a request lasts one frame) and jumps
// with a continuous force when grounded, keeping a jump asked in the air for the landing; Clear ends the
// stage at the goal; Dead pulses, freezes, hops when high and installs the revive; Mushroom grows the
// character. Contacts from above on ground, gimmicks and vehicles ground it; "Dead" triggers and particles
// kill it; "Hide" triggers hide it behind their sprite; a vehicle's velocity carries it. The special states
// (machine ride, warp, pipe warp, disable, ghost restart) are short scripted sequences that end in Move.
// The worn skin's sprites are cached for the whole run and refreshed only when the worn skin changes.
// The entries that scenes bind to their controls and events are callable by name.

#include "engine/Engine.h"
#include "engine/physics/Collision2D.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "rx/Unit.h"
#include "stage/player/PipeDir.h"
#include "tween/Tween.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace tessel::app::action {
class CameraFollow;
}

namespace tessel::app::action::player {

class Player : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Player, engine::MonoBehaviour)

 public:
  using Action = std::function<void()>;

  static constexpr float Speed = 4.5f;        // horizontal speed the direction controls ask for
  static constexpr float JumpPower = 800.0f;  // upward force of a jump and of the death hop
  static constexpr float FallY = 3.0f;        // a death above this height hops
  static constexpr float WarpOffset = 1.5f;   // distance into and out of a pipe

  // The state switch: runs `entry` at once.
  void SetAction(void (Player::*entry)());
  // Marks the follow camera dead (even when the death is then refused) and enters Dead.
  void SetActionDead();
  // Deaths are refused while set.
  void SetInvincible(bool isInvincible) { _IsInvincible = isInvincible; }
  // One event when the goal is reached; a later subscriber gets nothing.
  rx::Observable<rx::Unit> OnClear();
  // One event at each death.
  rx::Observable<rx::Unit> OnDead();
  // Undoes the last death; nothing before any death.
  void Revive() { _Revive(); }

  // Control entries; the first three ask the hearts gate first.
  void OnTapLeft();
  void OnTapRight();
  void OnTapJump();
  void OnTapJumpOff() { _IsJump = false; }

  // Turns the character round (not while riding a machine).
  void Flip();

  // State entries and per-frame actions.
  void InitMove();
  void UpdateMove();
  void Move();
  void InitClear();
  void UpdateClear() {}
  void InitDead();
  void UpdateDeadJump() {}
  void UpdateDeadDown() {}
  void InitMushroom();
  void UpdateMushroom() {}
  void FinishedMushroom();

  // Special entries: walk on a machine without flipping or changing sprite; get off it; switch the player
  // off; restart as a ghost (Move again, turned round).
  void StartMachineAction();
  void GetoffMachine() { FinishedMachine(); }
  void StartDisableAction();
  void StartGhostAction();
  // Ride the machine of a "Machine" trigger: hidden inside it, the stage's controls locked; a death then
  // crashes the machine.
  void InitMachine();
  void UpdateMachine() {}
  void SetDeadActionForMachine();
  void FinishedMachine();
  // Fade out, let a following camera slide to the target's x (0.1 s per unit), appear at the target.
  // Ignored while dead.
  void SetWarp(engine::Transform* target);
  void InitWarp();
  void UpdateWarp() {}
  void FinishWarp();
  // Slide 1.5 into a pipe in `from` in 1 s, stay hidden `delay` s, show 1.5 inside the exit (`to`, in the
  // target's own space), send `middle`, slide out to the target in 1 s with the camera, back to Move, send
  // `complete`. Ignored while dead.
  void SetWarpPipe(engine::Transform* target, std::string layerName, int order, event::PipeDir from,
                   event::PipeDir to, float delay, std::vector<engine::Ref<engine::GameObject>> middle,
                   std::vector<engine::Ref<engine::GameObject>> complete);
  void InitWarpPipe();
  void UpdateWarpPipe() {}
  void FinishWarpPipe();

  // A contact with ground, a gimmick or a vehicle; a contact from above.
  static bool CheckTag(const engine::Collision2D& collision);
  static bool CheckDir(const engine::Collision2D& collision);
  // The velocity of a player moving at `v` on a vehicle moving at `w`: the vehicle's x is added; its y is
  // taken when both do not go opposite ways and the vehicle's is the faster, else the player keeps its own.
  static engine::Vector2 RideVelocity(engine::Vector2 v, engine::Vector2 w);

  // State read by stage content and tests.
  bool IsGrounded() const { return _IsGrounded; }
  bool IsJump() const { return _IsJump; }
  bool IsRun() const { return _IsRun; }
  bool IsMoving() const { return _IsMove; }
  bool IsFacingRight() const { return _IsFacingRight; }
  bool IsClear() const { return _IsClear; }
  bool IsDead() const { return _IsDead; }
  bool IsInvincible() const { return _IsInvincible; }
  bool IsRiding() const { return _IsRiding; }
  bool IsRunAnimating() const { return !_RunTween.IsEmpty(); }

  // The skin cache, kept for the whole run.
  struct SkinCache {
    const engine::Sprite* _IdleSprite = nullptr;
    const engine::Sprite* _DeadSprite = nullptr;
    const engine::Sprite* _JumpSprite = nullptr;
    std::array<const engine::Sprite*, 2> _RunSprite{};
    int _SetIndex = -1;
  };
  static SkinCache& Skin();

  void Start() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::SpriteRenderer> _SpriteRenderer;
  engine::Ref<engine::Rigidbody2D> _Rigid;
  engine::Ref<engine::Collider2D> _Coll;
  engine::Ref<engine::GameObject> _PrefabEffectClear;
  engine::Ref<engine::GameObject> _PrefabEffectDead;
  // Run at each death; a machine ride replaces it.
  Action _DeadAction = [] {};
  // Installed by each death; undoes it.
  Action _Revive = [] {};

 private:
  void RefreshSkin();
  void ShowSprite(const engine::Sprite* sprite);
  void StartRunAnimation();
  void StopRunTween();
  void StopDeadTween();
  CameraFollow* MainCameraFollow() const;
  void FadeTo(float alpha, std::function<void()> done);
  bool WatchersPass() const { return !_IsDead && !_IsClear && !_IsRiding; }
  void OnTriggerEntered(engine::Collider2D* other);
  void Hide(engine::Collider2D* hiding);
  void Unhide();
  void BeginRide(const engine::Collision2D& collision);
  void Ride();
  bool AskGate() const;

  engine::Ref<CameraFollow> _CameraFollow;
  Action _Update = [] {};
  Action _UpdateFixed = [] {};
  int _Layer = 0;
  std::string _SortingLayer;
  int _OrderInLayer = 0;
  bool _IsInvincible = false;
  bool _IsClear = false;
  std::unique_ptr<rx::Subject<rx::Unit>> _StreamClear;
  std::unique_ptr<rx::Subject<rx::Unit>> _StreamDead;
  bool _IsDead = false;
  tween::Sequence _DeadTween;
  engine::Ref<engine::Transform> _Machine;
  bool _IsRiding = false;
  float _Move = 0;
  bool _IsFacingRight = true;
  bool _IsGrounded = false;
  bool _IsJump = false;
  bool _IsRun = false;
  bool _IsMove = false;
  rx::Disposable _RunTween;
  int _RunFrame = 0;

  engine::Ref<engine::Transform> _Target;
  std::string _SortingName;
  int _SortingOrder = 0;
  std::string _ReqSortingName;
  int _ReqSortingOrder = 0;
  event::PipeDir _PipeFrom = event::PipeDir::Downward;
  event::PipeDir _PipeTo = event::PipeDir::Downward;
  float _Delay = 0;
  std::vector<engine::Ref<engine::GameObject>> _MiddleAct;
  std::vector<engine::Ref<engine::GameObject>> _CompleteAct;

  // The ride on a vehicle: the contact taken when it began, the vehicle's body, and the horizontal velocity
  // the ride added last frame (taken back first unless the state set the velocity again since).
  bool _IsRide = false;
  engine::Collision2D _RideCollision;
  engine::Ref<engine::Rigidbody2D> _RideBody;
  float _RideAddedX = 0;
  bool _StateSetVelocity = false;
};

}  // namespace tessel::app::action::player
