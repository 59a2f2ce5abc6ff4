/*
 * Drives the player character as a state machine made of replaceable functions. Init methods
 * install the per-frame step in _Update, and the subscriptions made in Start call whatever is
 * installed. Tap methods set flags that Move uses on the next frame, collision handlers keep
 * _IsGrounded, and watchers turn changes of these flags into sprites and the run animation.
 * Trigger tags lead to goal, mushroom, machine or death, while finished tweens and warps lead back
 * to InitMove.
 */
#include "stage/player/Player.h"

#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Layers.h"
#include "engine/PerWorld.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/DataManager.h"
#include "publisher/StrengthGameLogic.h"
#include "rx/Sources.h"
#include "rx/Triggers.h"
#include "stage/CameraFollow.h"
#include "stage/SceneObjectExtension.h"
#include "stage/Stage.h"
#include "tween/DOTween.h"
#include "tween/TransformTweens.h"

#include <cmath>
#include <optional>

namespace tessel::app::action::player {

namespace {

using manager::SoundManager;

// Does nothing when no SoundManager exists, so callers need no check.
void PlaySe(SoundManager::Se se) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(se);
}

// Scaled game time, gone with the player.
void After(Player* player, float seconds, std::function<void()> action) {
  // The link kills the call together with the player's object, which is what lets the actions
  // passed in capture a raw this.
  tween::DOVirtual::DelayedCall(seconds, std::move(action), false).SetLink(player->gameObject());
}

// The challenge scene alone, showing `view`.
void ToChallenge(ChallengeDataManager::ChallengeViewFlag view) {
  *ChallengeDataManager::challengeViewFlg = view;
  // The view flag is written first, so it is in place before the scene change begins.
  if (auto* scenes = manager::SceneManager::Instance()) scenes->Change("Challenge", true);
}

// The stage's control lock.
void LockControls(bool locked) {
  engine::GameObject* stage = engine::GameObject::FindWithTag("Stage");
  if (auto* controller = stage ? stage->GetComponent<scene::Stage>() : nullptr) controller->SetIsDisableControl(locked);
}

void SetBody(engine::Rigidbody2D* body, engine::RigidbodyType2D type) {
  if (body) body->SetBodyType(type);
}

// Returns null without a prefab. The effect becomes a child at the player's origin, so it moves
// with the player.
engine::GameObject* MakeEffect(Player* player, engine::GameObject* prefab) {
  if (!prefab) return nullptr;
  engine::GameObject* effect = engine::Instantiate(prefab, player->transform(), false);
  effect->transform()->SetLocalPosition({0, 0, 0});
  return effect;
}

}  // namespace

// One cache per world, shared by the players in it, so a new player finds the sprites loaded by an
// earlier one.
Player::SkinCache& Player::Skin() {
  static engine::PerWorld<SkinCache> cache;
  return *cache;
}

// Runs an entry method once; the entry installs its own step. Nothing is torn down here for the
// state being left, so each entry must stop what it does not want, such as the run animation.
void Player::SetAction(void (Player::*entry)()) { (this->*entry)(); }

void Player::SetActionDead() {
  if (_CameraFollow) _CameraFollow->SetIsDead(true);
  SetAction(&Player::InitDead);
}

rx::Observable<rx::Unit> Player::OnClear() {
  // Made on first request, so InitClear has nothing to notify when nobody has asked for the
  // stream. OnDead works the same way for InitDead.
  if (!_StreamClear) _StreamClear = std::make_unique<rx::Subject<rx::Unit>>();
  return *_StreamClear;
}

rx::Observable<rx::Unit> Player::OnDead() {
  if (!_StreamDead) _StreamDead = std::make_unique<rx::Subject<rx::Unit>>();
  return *_StreamDead;
}

bool Player::AskGate() const {
  StrengthGameLogic* gate = StrengthGameLogic::Instance();
  // With no gate object the answer is yes. A refusal makes the tap methods return before they
  // touch a flag.
  return !gate || gate->CheckStrengthValue();
}

void Player::OnTapLeft() {
  if (!AskGate()) return;
  _IsMove = true;
  _Move = -Speed;
}

void Player::OnTapRight() {
  if (!AskGate()) return;
  _IsMove = true;
  _Move = Speed;
}

void Player::OnTapJump() {
  if (!AskGate()) return;
  // Only a request: Move performs the jump and clears the flag once the player is grounded.
  _IsJump = true;
}

void Player::Flip() {
  // _IsRiding belongs to machines (InitMachine, StartMachineAction). It is not _IsRide, which
  // marks standing on a Vehicle.
  if (_IsRiding) return;
  _IsFacingRight = !_IsFacingRight;
  // The sprite is toggled, not set from _IsFacingRight, so the two stay in step only if both
  // change together.
  if (_SpriteRenderer) _SpriteRenderer->SetFlipX(!_SpriteRenderer->FlipX());
}

// ---- start ---------------------------------------------------------------------------------------------

void Player::RefreshSkin() {
  // Copies the sprites of the worn shop record into the shared cache. Each failure on the way logs
  // a warning and leaves the cache as it was.
  auto* save = manager::SaveManager::Instance();
  if (!save) {
    engine::Log::Warning("Player: no save data, the skin stays as it was");
    return;
  }
  const auto& shop = save->Game().Shop;
  auto worn = std::find_if(shop.begin(), shop.end(), [](const auto& record) { return record.IsSet; });
  if (worn == shop.end()) {
    engine::Log::Warning("Player: no worn skin in the save data");
    return;
  }
  SkinCache& skin = Skin();
  if (worn->Index == skin._SetIndex) return;
  auto* data = manager::DataManager::Instance();
  const data::DataShop::Data* row = nullptr;
  if (data) {
    for (const auto& candidate : data->_DataShop.Order) {
      if (static_cast<int>(candidate.Type) == worn->Index) {
        row = &candidate;
        break;
      }
    }
  }
  if (!row) {
    engine::Log::Warning("Player: skin " + std::to_string(worn->Index) + " is not in the shop table");
    return;
  }
  // Written only after the row is found, so a failed lookup is tried again at the next call and
  // not taken as already loaded.
  skin._SetIndex = worn->Index;
  skin._IdleSprite = row->IdleSprite;
  skin._DeadSprite = row->DeadSprite;
  skin._JumpSprite = row->JumpSprite;
  // Bounded by both arrays: a row with more run frames than the cache holds is cut to fit.
  for (size_t i = 0; i < row->RunSprite.size() && i < skin._RunSprite.size(); ++i) skin._RunSprite[i] = row->RunSprite[i];
}

void Player::ShowSprite(const engine::Sprite* sprite) {
  if (_SpriteRenderer) _SpriteRenderer->SetSprite(sprite);
}

void Player::Start() {
  RefreshSkin();
  ShowSprite(Skin()._IdleSprite);
  if (engine::Camera* camera = engine::Camera::Main()) _CameraFollow = camera->GetComponent<CameraFollow>();
  if (_SpriteRenderer) {
    // Remembered for Unhide, which puts them back after Hide has moved the player behind a cover.
    _SortingLayer = _SpriteRenderer->SortingLayerName();
    _OrderInLayer = _SpriteRenderer->SortingOrder();
  }
  _Layer = gameObject()->Layer();
  // Installs the first _Update before the frame handler below can call it.
  SetAction(&Player::InitMove);

  // The order of these subscriptions is the order in which the handlers of one event run.
  rx::UpdateAsObservable(this)
      .Subscribe([this](rx::Unit) {
        // _Update goes first so that Ride can tell from _StateSetVelocity whether Move has just
        // overwritten the velocity; the flag is then cleared for the next frame.
        _Update();
        if (_IsRide) Ride();
        _StateSetVelocity = false;
      })
      .AddTo(this);
  rx::FixedUpdateAsObservable(this).Subscribe([this](rx::Unit) { _UpdateFixed(); }).AddTo(this);
  rx::OnCollisionEnter2DAsObservable(this)
      .Subscribe([this](engine::Collision2D* c) {
        if (CheckTag(*c) && CheckDir(*c)) _IsGrounded = true;
      })
      .AddTo(this);
  rx::OnCollisionStay2DAsObservable(this)
      .Subscribe([this](engine::Collision2D* c) {
        // Counts only while the player is not rising. Otherwise a contact that lingers at take-off
        // would ground the player again right after a jump.
        if (CheckTag(*c) && CheckDir(*c) && _Rigid && _Rigid->Velocity().y <= 0) _IsGrounded = true;
      })
      .AddTo(this);
  // Leaving any collider clears the flag, even a wall. If the player still stands on ground, the
  // next stay contact sets it again.
  rx::OnCollisionExit2DAsObservable(this).Subscribe([this](engine::Collision2D*) { _IsGrounded = false; }).AddTo(this);
  rx::OnTriggerEnter2DAsObservable(this)
      .Subscribe([this](engine::Collider2D* other) {
        // After a clear these triggers are ignored, so the player can no longer enter a machine or
        // pick up a mushroom.
        if (!_IsClear) OnTriggerEntered(other);
      })
      .AddTo(this);
  rx::OnTriggerExit2DAsObservable(this)
      .Subscribe([this](engine::Collider2D* other) {
        if (other && other->CompareTag("Hide")) Unhide();
      })
      .AddTo(this);
  rx::OnCollisionEnter2DAsObservable(this)
      .Subscribe([this](engine::Collision2D* c) {
        if (c->gameObject() && c->gameObject()->CompareTag("Vehicle")) BeginRide(*c);
      })
      .AddTo(this);
  rx::OnCollisionExit2DAsObservable(this)
      .Subscribe([this](engine::Collision2D* c) {
        if (c->gameObject() && c->gameObject()->CompareTag("Vehicle")) _IsRide = false;
      })
      .AddTo(this);
  rx::OnParticleCollisionAsObservable(this)
      .Subscribe([this](engine::GameObject* other) {
        if (other && other->CompareTag("Dead")) SetActionDead();
      })
      .AddTo(this);
}

void Player::OnDestroy() {
  // Neither the run interval nor the dead tween is tied to the object by AddTo or SetLink, and the
  // interval's handler holds a raw this, so both must be stopped here.
  _RunTween.Dispose();
  StopDeadTween();
}

void Player::OnTriggerEntered(engine::Collider2D* other) {
  if (!other) return;
  if (other->CompareTag("Dead")) {
    SetActionDead();
  } else if (other->CompareTag("Goal")) {
    SetAction(&Player::InitClear);
  } else if (other->CompareTag("Hide")) {
    Hide(other);
  } else if (other->CompareTag("Mushroom")) {
    SetAction(&Player::InitMushroom);
  } else if (other->CompareTag("Machine")) {
    // Stored before the state change, because InitMachine parents the player to it.
    _Machine = other->transform();
    SetAction(&Player::InitMachine);
  }
}

bool Player::CheckTag(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject();
  return other && (other->CompareTag("Ground") || other->CompareTag("Gimmick") || other->CompareTag("Vehicle"));
}

bool Player::CheckDir(const engine::Collision2D& collision) {
  for (const engine::ContactPoint2D& contact : collision.Contacts()) {
    // A normal with y above 0.5 leans less than 60 degrees from straight up. Floors and gentle
    // slopes pass; walls (y = 0) and ceilings (y = -1) do not.
    if (contact.normal.y > 0.5f) return true;
  }
  return false;
}

// ---- hide and ride ---------------------------------------------------------------------------------------

void Player::Hide(engine::Collider2D* hiding) {
  gameObject()->SetLayer(engine::LayerMask::NameToLayer("Hidden"));
  auto* cover = hiding->gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
  if (cover && _SpriteRenderer) {
    _SpriteRenderer->SetSortingLayerName(cover->SortingLayerName());
    // One below the cover, so the cover is drawn over the player: a cover at order 5 puts the
    // player at 4.
    _SpriteRenderer->SetSortingOrder(cover->SortingOrder() - 1);
  }
}

void Player::Unhide() {
  if (_Coll) _Coll->SetEnabled(true);
  gameObject()->SetLayer(_Layer);
  if (_SpriteRenderer) {
    _SpriteRenderer->SetSortingLayerName(_SortingLayer);
    _SpriteRenderer->SetSortingOrder(_OrderInLayer);
  }
}

void Player::BeginRide(const engine::Collision2D& collision) {
  _RideCollision = collision;
  _RideBody = collision.Rigidbody();
  // The share of the vehicle's speed already contained in the player's velocity; none at the start
  // of a ride.
  _RideAddedX = 0;
  _IsRide = true;
}

void Player::Ride() {
  // The ride also ends when the first contact stops pointing up, for example when the vehicle
  // touches the player from the side.
  if (!_RideBody || !_Rigid || _RideCollision.GetContact(0).normal.y <= 0.5f) {
    _IsRide = false;
    return;
  }
  engine::Vector2 v = _Rigid->Velocity();
  // Last frame's share comes off before the new one goes on, or it would pile up: at vehicle speed
  // 2 a resting player would go 2, 4, 6 instead of staying at 2. When Move has just replaced x,
  // the share is already gone.
  if (!_StateSetVelocity) v.x -= _RideAddedX;
  const engine::Vector2 w = _RideBody->Velocity();
  _Rigid->SetVelocity(RideVelocity(v, w));
  _RideAddedX = w.x;
}

engine::Vector2 Player::RideVelocity(engine::Vector2 v, engine::Vector2 w) {
  // The vehicle's y wins only if it is faster and not opposed: v.y 0 with w.y 3 gives 3, so a lift
  // carries the player. v.y 8 with w.y 3 stays 8, and v.y 8 with w.y -3 stays 8, so a jump is not
  // cut short.
  const float vy = (v.y * w.y >= 0 && std::abs(v.y) < std::abs(w.y)) ? w.y : v.y;
  return {v.x + w.x, vy};
}

// ---- move --------------------------------------------------------------------------------------------

void Player::StopRunTween() { _RunTween.Dispose(); _RunTween = {}; }

void Player::StopDeadTween() {
  if (_DeadTween.IsActive()) _DeadTween.Kill();
}

void Player::StartRunAnimation() {
  _RunFrame = 0;
  // Shown at once, because the first tick comes only after 0.1 s; the ticks then alternate frames
  // 1 and 0.
  ShowSprite(Skin()._RunSprite[0]);
  // Runs on real time, so a pause does not stop it. Callers dispose the old interval first, or two
  // would switch the sprite at once.
  _RunTween = rx::Interval(0.1, rx::Clock::Real).Subscribe([this](std::int64_t) {
    _RunFrame = 1 - _RunFrame;
    ShowSprite(Skin()._RunSprite[static_cast<size_t>(_RunFrame)]);
  });
}

void Player::InitMove() {
  // Besides the step, this state needs three watchers. Each asks WatchersPass at the moment of a
  // change, so a change can be ignored while another state is in charge.
  _Update = [this] { UpdateMove(); };
  rx::ObserveEveryValueChanged(this, [](Player& p) { return p._IsGrounded; })
      .Where([this](const bool&) { return WatchersPass(); })
      .Subscribe([this](bool grounded) {
        StopRunTween();
        if (!grounded) {
          ShowSprite(Skin()._JumpSprite);
        } else if (_IsRun) {
          // Landing with _IsRun still set goes straight back to the run animation, with no idle
          // frame between.
          StartRunAnimation();
        } else {
          // Reset so that the next tap changes the flag from false to true again, which is what
          // the _IsMove watcher below reacts to.
          _IsMove = false;
          ShowSprite(Skin()._IdleSprite);
        }
      })
      .AddTo(this);
  rx::ObserveEveryValueChanged(this, [](Player& p) { return p._IsRun; })
      .Where([this](const bool&) { return WatchersPass(); })
      .Subscribe([this](bool running) {
        StopRunTween();
        if (running) {
          StartRunAnimation();
        } else {
          _IsMove = false;
          ShowSprite(Skin()._IdleSprite);
        }
      })
      .AddTo(this);
  rx::ObserveEveryValueChanged(this, [](Player& p) { return p._IsMove; })
      .Where([this](const bool&) { return WatchersPass() && _IsMove; })
      .Subscribe([this](bool) {
        if (!_IsGrounded) ShowSprite(Skin()._JumpSprite);
      })
      .AddTo(this);
  if (!_IsGrounded) ShowSprite(Skin()._JumpSprite);
}

void Player::UpdateMove() {
  Move();
  // A tap's speed lasts one frame, so the player stops as soon as the tap methods are no longer
  // called.
  _Move = 0;
}

void Player::Move() {
  if (!_Rigid) return;
  // x is replaced, not added to, so any vehicle share in it is lost; the flag on the next line
  // tells Ride not to subtract that share again.
  _Rigid->SetVelocity({_Move, _Rigid->Velocity().y});
  _StateSetVelocity = true;
  if ((_Move > 0 && !_IsFacingRight) || (_Move < 0 && _IsFacingRight)) Flip();
  // In the air _IsRun keeps its value and a jump request is not used up here.
  if (!_IsGrounded) return;
  if (_IsJump) {
    // Cleared now and not left to the collision exit, which comes only after physics has moved the
    // player away.
    _IsGrounded = false;
    _IsJump = false;
    const engine::Vector2 v = _Rigid->Velocity();
    // Upward speed, such as that of a rising vehicle, is dropped first so that it does not add to
    // the jump.
    if (v.y > 0) _Rigid->SetVelocity({v.x, 0});
    // Force mode acts over one physics step, so the speed gained is JumpPower x step / mass: 500 x
    // 0.02 / 1 would give 10. Changing the fixed step changes the jump height.
    _Rigid->AddForce({0, JumpPower}, engine::ForceMode2D::Force);
    PlaySe(SoundManager::Se::Jump);
  } else {
    // _IsRun follows _Move on the ground only, and its watcher starts or stops the animation.
    if (_IsRun && _Move == 0) _IsRun = false;
    if (!_IsRun && _Move != 0) _IsRun = true;
  }
}

// ---- mushroom ------------------------------------------------------------------------------------------

void Player::InitMushroom() {
  // No movement step while the two half-second tweens run. The scale tween alone hands control
  // back, through FinishedMushroom.
  _Update = [] {};
  engine::Transform* t = transform();
  tween::DOScale(t, engine::Vector3{2, 2, 2}, 0.5f).SetEase(tween::Ease::OutBounce).OnComplete([this] {
    FinishedMushroom();
  });
  tween::DOMove(t, t->Position() + engine::Vector3{0, 0.75f, 0}, 0.5f).SetEase(tween::Ease::OutBounce);
  PlaySe(SoundManager::Se::GetMushroom);
}

void Player::FinishedMushroom() { SetAction(&Player::InitMove); }

// ---- machine, disable and ghost -------------------------------------------------------------------------

void Player::StartMachineAction() {
  // Unlike InitMachine, this keeps the normal movement step and does not attach the player to
  // anything; it takes over only the machine's way of dying and the facing lock.
  SetDeadActionForMachine();
  SetAction(&Player::InitMove);
  StopRunTween();
  StopDeadTween();
  _IsRiding = true;
}

void Player::StartDisableAction() {
  // Freezes the player: the empty step ignores taps, and a static body is not moved by gravity or
  // forces.
  _Update = [] {};
  SetBody(_Rigid.Get(), engine::RigidbodyType2D::Static);
  if (_SpriteRenderer) _SpriteRenderer->SetFlipX(false);
}

void Player::StartGhostAction() {
  SetAction(&Player::InitMove);
  StopRunTween();
  StopDeadTween();
  // Has no effect while _IsRiding is set, as Flip returns early then.
  Flip();
}

void Player::InitMachine() {
  _Update = [this] { UpdateMachine(); };
  _IsRiding = true;
  if (_SpriteRenderer) _SpriteRenderer->SetEnabled(false);
  // Parented first, then zeroed in local space below, so the player sits at the machine's origin
  // and travels with it.
  transform()->SetParent(_Machine.Get(), true);
  if (_Rigid) _Rigid->SetVelocity({0, 0});
  transform()->SetLocalPosition({0, 0, 0});
  LockControls(true);
  SetDeadActionForMachine();
}

void Player::SetDeadActionForMachine() {
  _DeadAction = [this] {
    // StartMachineAction installs this action without setting _Machine, so there may be no machine
    // to wreck; the player itself is then hidden and frozen.
    if (!_Machine) {
      if (_SpriteRenderer) _SpriteRenderer->SetEnabled(false);
      SetBody(_Rigid.Get(), engine::RigidbodyType2D::Static);
      return;
    }
    engine::GameObject* machine = _Machine->gameObject();
    if (auto* renderer = machine->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
    // The parts are found by child name, so renaming one in the machine's object silently drops
    // its effect.
    if (engine::Transform* crash = _Machine->Find("Crash")) crash->gameObject()->SetActive(true);
    if (engine::Transform* plate = _Machine->Find("Plate")) plate->gameObject()->SetActive(false);
    if (engine::Transform* effect = _Machine->Find("Player/EffectDead")) effect->gameObject()->SetActive(false);
    SetBody(machine->GetComponent<engine::Rigidbody2D>(), engine::RigidbodyType2D::Static);
    // Forgotten once wrecked, so a later call takes the branch for no machine.
    _Machine = nullptr;
  };
}

void Player::FinishedMachine() {
  _IsRiding = false;
  SetAction(&Player::InitMove);
  if (_SpriteRenderer) _SpriteRenderer->SetEnabled(true);
  // Detached with its world position kept, so the player gets off where the machine stands.
  transform()->SetParent(nullptr, true);
  LockControls(false);
}

// ---- warps ---------------------------------------------------------------------------------------------

CameraFollow* Player::MainCameraFollow() const {
  engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->GetComponent<CameraFollow>() : nullptr;
}

void Player::FadeTo(float alpha, std::function<void()> done) {
  if (!_SpriteRenderer) {
    // The callback must still run without a renderer, or the warp would never go on; a delay as
    // long as the fade takes its place.
    After(this, 0.1f, std::move(done));
    return;
  }
  engine::Ref<engine::SpriteRenderer> renderer = _SpriteRenderer;
  tween::DOTween::ToAlpha([renderer] { return renderer ? renderer->GetColor() : engine::Color::White(); },
                          [renderer](engine::Color c) {
                            if (renderer) renderer->SetColor(c);
                          },
                          alpha, 0.1f)
      .SetLink(gameObject())
      .OnComplete(std::move(done));
}

void Player::SetWarp(engine::Transform* target) {
  // A dead player is refused, since the warp would end in InitMove and replace the death state.
  if (_IsDead) return;
  _Target = target;
  InitWarp();
}

void Player::InitWarp() {
  _Update = [this] { UpdateWarp(); };
  // Static for the whole warp, so the player does not fall while faded out; FinishWarp makes it
  // dynamic again.
  SetBody(_Rigid.Get(), engine::RigidbodyType2D::Static);
  StopRunTween();
  ShowSprite(Skin()._IdleSprite);
  FadeTo(0, [this] {
    CameraFollow* camera = MainCameraFollow();
    // Without a dynamic follow camera or a target there is nothing to pan to, so the warp finishes
    // at once.
    if (!camera || !camera->IsDynamic() || !_Target) {
      FinishWarp();
      return;
    }
    // Switched off so that following does not fight the tween for the camera's position.
    camera->SetIsDisable(true);
    engine::Transform* view = camera->transform();
    const engine::Vector3 from = view->Position();
    // Takes 0.1 s per unit between player and target, so 30 units take 3 s. Height counts in the
    // distance although the camera moves in x only.
    const float seconds = 0.1f * engine::Vector3::Distance(transform()->Position(), _Target->Position());
    engine::Ref<CameraFollow> follow(camera);
    tween::DOMove(view, {_Target->Position().x, from.y, from.z}, seconds)
        .SetEase(tween::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([this, follow] {
          if (follow) follow->SetIsDisable(false);
          FinishWarp();
        });
  });
}

void Player::FinishWarp() {
  if (_Target) transform()->SetPosition(_Target->Position());
  FadeTo(1, [this] {
    // Made dynamic before the velocity is cleared, since a static body takes no velocity. Control
    // returns only after the fade-in.
    SetBody(_Rigid.Get(), engine::RigidbodyType2D::Dynamic);
    if (_Rigid) _Rigid->SetVelocity({0, 0});
    if (_Coll) _Coll->SetEnabled(true);
    SetAction(&Player::InitMove);
  });
}

void Player::SetWarpPipe(engine::Transform* target, std::string layerName, int order, event::PipeDir from,
                         event::PipeDir to, float delay, std::vector<engine::Ref<engine::GameObject>> middle,
                         std::vector<engine::Ref<engine::GameObject>> complete) {
  if (_IsDead) return;
  // The request is kept in members because the callbacks of InitWarpPipe read it later, some of
  // them seconds after this call returns.
  _Target = target;
  _ReqSortingName = std::move(layerName);
  _ReqSortingOrder = order;
  _PipeFrom = from;
  _PipeTo = to;
  _Delay = delay;
  _MiddleAct = std::move(middle);
  _CompleteAct = std::move(complete);
  InitWarpPipe();
  PlaySe(SoundManager::Se::EnterPipe);
}

void Player::InitWarpPipe() {
  using event::PipeDir;
  _Update = [this] { UpdateWarpPipe(); };
  // Off for the whole trip, so the pipes and any triggers on the way do not touch the player;
  // FinishWarpPipe turns it back on.
  if (_Coll) _Coll->SetEnabled(false);
  SetBody(_Rigid.Get(), engine::RigidbodyType2D::Static);
  if (_SpriteRenderer) {
    // Saved apart from the values Start keeps for Unhide, so a warp begun behind a cover returns
    // to the sorting it had then.
    _SortingName = _SpriteRenderer->SortingLayerName();
    _SortingOrder = _SpriteRenderer->SortingOrder();
    _SpriteRenderer->SetSortingLayerName(_ReqSortingName);
    _SpriteRenderer->SetSortingOrder(_ReqSortingOrder);
  }
  StopRunTween();
  _IsRun = false;
  _IsGrounded = false;
  ShowSprite(Skin()._IdleSprite);

  engine::Vector3 entry = transform()->Position();
  // The player slides WarpOffset in the travel direction for one second: with an offset of 2,
  // Downward from y = 5 ends at y = 3.
  switch (_PipeFrom) {
    case PipeDir::Downward: entry.y -= WarpOffset; break;
    case PipeDir::Upward: entry.y += WarpOffset; break;
    case PipeDir::Rightward: entry.x += WarpOffset; break;
    case PipeDir::Leftward: entry.x -= WarpOffset; break;
  }
  tween::DOMove(transform(), entry, 1).SetEase(tween::Ease::Linear).OnComplete([this] {
    if (_SpriteRenderer) _SpriteRenderer->SetEnabled(false);
    After(this, _Delay, [this] {
      if (_SpriteRenderer) _SpriteRenderer->SetEnabled(true);
      if (!_Target) return;
      std::optional<engine::Vector3> inside;
      // The exit slide starts inside the pipe, on the side opposite to the travel: Upward starts
      // WarpOffset below the target and rises to it.
      switch (_PipeTo) {
        case PipeDir::Downward: inside = engine::Vector3{0, WarpOffset, 0}; break;
        case PipeDir::Upward: inside = engine::Vector3{0, -WarpOffset, 0}; break;
        case PipeDir::Rightward: inside = engine::Vector3{-WarpOffset, 0, 0}; break;
        case PipeDir::Leftward: inside = engine::Vector3{WarpOffset, 0, 0}; break;
      }
      // The offset is in the target's local space, so a rotated or scaled target turns or
      // stretches it.
      if (inside) transform()->SetPosition(_Target->TransformPoint(*inside));
      SceneObjectExtension::SendEvent(_MiddleAct);
      const engine::Vector3 exit = _Target->Position();
      tween::DOMove(transform(), exit, 1).SetEase(tween::Ease::Linear).OnComplete([this] {
        if (CameraFollow* camera = MainCameraFollow()) camera->SetIsDisable(false);
        FinishWarpPipe();
        // Sent after FinishWarpPipe, so the targets find the player already solid and in the move
        // state.
        SceneObjectExtension::SendEvent(_CompleteAct);
      });
      if (CameraFollow* camera = MainCameraFollow()) {
        camera->ForceMove(exit.x, exit.y, 0.3f);
        // Following stays off while the player slides out; the completion handler above turns it
        // on again.
        camera->SetIsDisable(true);
      }
    });
  });
}

void Player::FinishWarpPipe() {
  SetBody(_Rigid.Get(), engine::RigidbodyType2D::Dynamic);
  if (_Rigid) _Rigid->SetVelocity({0, 0});
  if (_Coll) _Coll->SetEnabled(true);
  if (_SpriteRenderer) {
    _SpriteRenderer->SetSortingLayerName(_SortingName);
    _SpriteRenderer->SetSortingOrder(_SortingOrder);
  }
  SetAction(&Player::InitMove);
}

// ---- clear ---------------------------------------------------------------------------------------------

void Player::InitClear() {
  // Whichever comes first, clear or death, wins; InitDead makes the matching test.
  if (_IsDead || _IsClear) return;
  _Update = [this] { UpdateClear(); };
  _IsClear = true;
  // Without its tag the player no longer sets off sensors that compare tags.
  gameObject()->SetTag("Untagged");
  StopRunTween();
  ShowSprite(Skin()._IdleSprite);
  if (_Rigid) _Rigid->SetVelocity({0, 0});
  if (_StreamClear) _StreamClear->OnNext(rx::Unit{});
  if (*ChallengeDataManager::isChallengeState) {
    if (SoundManager* sound = SoundManager::Instance()) {
      sound->PlayBgm(SoundManager::Bgm::Clear, 0.5f);
      sound->PlaySe(SoundManager::Se::VcClear1);
    }
    After(this, 1.5f, [] { ToChallenge(ChallengeDataManager::ChallengeViewFlag::ClearView); });
  } else if (auto* ui = manager::UIManager::Instance()) {
    ui->ShowGameClear(this);
  }
  // The body stays movable for 0.3 s so that it can settle before it is frozen.
  After(this, 0.3f, [this] {
    if (_Rigid) _Rigid->SetBodyType(engine::RigidbodyType2D::Static);
  });
  MakeEffect(this, _PrefabEffectClear.Get());
}

// ---- death ---------------------------------------------------------------------------------------------

void Player::InitDead() {
  if (_IsInvincible || _IsClear || _IsDead) return;
  _IsDead = true;
  StopRunTween();
  ShowSprite(Skin()._DeadSprite);

  if (_SpriteRenderer) {
    engine::Transform* t = _SpriteRenderer->transform();
    // Loops without end until _Revive or OnDestroy kills it. The relative moves of +0.08 and -0.08
    // cancel, so the sprite does not drift from one 0.7 s loop to the next.
    _DeadTween = tween::DOTween::Sequence();
    _DeadTween.Append(tween::DOScale(t, engine::Vector3{1.03f, 1.1f, 0}, 0.2f))
        .Join(tween::DOLocalMoveY(t, 0.08f, 0.2f).SetRelative())
        .Append(tween::DOScale(t, engine::Vector3{1, 1, 0}, 0.5f))
        .Join(tween::DOLocalMoveY(t, -0.08f, 0.5f).SetRelative())
        .SetLoops(-1)
        .SetEase(tween::Ease::OutCubic);
  }
  _Update = [] {};
  _UpdateFixed = [this] { UpdateDeadJump(); };
  engine::Ref<engine::GameObject> effect(MakeEffect(this, _PrefabEffectDead.Get()));

  engine::RigidbodyConstraints2D constraints = engine::RigidbodyConstraints2D::None;
  if (_Rigid) {
    // Kept for _Revive. With x and rotation frozen on top, the body only goes straight up and
    // down.
    constraints = _Rigid->Constraints();
    _Rigid->SetConstraints(constraints | engine::RigidbodyConstraints2D::FreezePositionX |
                           engine::RigidbodyConstraints2D::FreezeRotation);
    // Above FallY the body hops with the jump force and drops under stronger gravity. At or below
    // it there is no hop, and the fixed step is emptied so that UpdateDeadJump does not run.
    if (_Rigid->Position().y > FallY) {
      _Rigid->SetVelocity({0, 0});
      _Rigid->AddForce({0, JumpPower}, engine::ForceMode2D::Force);
      _Rigid->SetGravityScale(5);
    } else {
      _UpdateFixed = [] {};
    }
  }
  // Read before it is overwritten, because _Revive has to put it back.
  const std::string tag = gameObject()->Tag();
  gameObject()->SetTag("Untagged");

  const bool challenge = *ChallengeDataManager::isChallengeState;
  // Replaceable: SetDeadActionForMachine swaps in the version that wrecks the machine.
  _DeadAction();
  if (challenge) {
    PlaySe(SoundManager::Se::Die);
    PlaySe(SoundManager::Se::VcGameover1);
    After(this, 1.5f, [] { ToChallenge(ChallengeDataManager::ChallengeViewFlag::RelifeView); });
  } else if (auto* ui = manager::UIManager::Instance()) {
    ui->ShowGameOver(this);
  }
  if (_StreamDead) _StreamDead->OnNext(rx::Unit{});

  // Undoes this one death with values captured by copy, since the tag and constraints have been
  // overwritten by now. The effect is held as a Ref because it may be gone before the revival.
  _Revive = [this, tag, constraints, effect] {
    if (_DeadTween.IsActive()) _DeadTween.Kill();
    gameObject()->SetTag(tag);
    if (_Rigid) _Rigid->SetConstraints(constraints);
    InitMove();
    _IsDead = false;
    // Gravity returns as a fixed 3, not as the value held before death.
    if (_Rigid) _Rigid->SetGravityScale(3);
    if (effect) engine::Destroy(effect.Get());
  };
}

void Player::VisitFields(engine::FieldVisitor& visitor) {
  // State flags and the installed functions are not visited, only the component and prefab
  // references.
  Super::VisitFields(visitor);
  visitor.Field("_SpriteRenderer", _SpriteRenderer);
  visitor.Field("_Rigid", _Rigid);
  visitor.Field("_Coll", _Coll);
  visitor.Field("_PrefabEffectClear", _PrefabEffectClear);
  visitor.Field("_PrefabEffectDead", _PrefabEffectDead);
}

// The entries the scenes bind to their controls and events.
TESSEL_REGISTER(Player, {
  c.Method("OnTapLeft", &Player::OnTapLeft);
  c.Method("OnTapRight", &Player::OnTapRight);
  c.Method("OnTapJump", &Player::OnTapJump);
  c.Method("OnTapJumpOff", &Player::OnTapJumpOff);
  c.Method("SetActionDead", &Player::SetActionDead);
  c.Method("SetInvincible", &Player::SetInvincible);
  c.Method("Revive", &Player::Revive);
  c.Method("Flip", &Player::Flip);
  c.Method("StartMachineAction", &Player::StartMachineAction);
  c.Method("GetoffMachine", &Player::GetoffMachine);
  c.Method("StartDisableAction", &Player::StartDisableAction);
  c.Method("StartGhostAction", &Player::StartGhostAction);
})

}  // namespace tessel::app::action::player
