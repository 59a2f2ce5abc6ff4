#pragma once
// CameraFollow: the stage camera's follow rules. The orthographic side view jumps straight to where the
// rules put it whenever the followed coordinate changes (no smoothing, no catch-up after a pause): to the
// right of its start (Default), both ways around x = 0 (Back), never (Static), to the left (Left), both ways
// with an optional back zone and vertical band (BothDir), or scrolling by itself between two walls
// (ForcedMove). The zones' x mark the stage's ends. The player pauses it during warps (IsDisable) and marks
// it dead when it dies (IsDead), which stops the vertical following for good.

#include "engine/Engine.h"

namespace engine {
class Camera;
}

namespace tessel::app::action {

class CameraFollow : public engine::MonoBehaviour {
  TESSEL_COMPONENT(CameraFollow, engine::MonoBehaviour)

 public:
  enum class Mode { Default = 0, Back = 1, Static = 2, Left = 3, BothDir = 4, ForcedMove = 5 };
  enum class Force { Right = 0, Left = 1 };

  // Half a unit outside each edge of the view.
  static constexpr float kWallOffset = 0.5f;

  // The mode moves the camera at all.
  bool IsDynamic() const { return _Mode != Mode::Static; }
  // While true no follow rule and no scrolling moves the camera.
  bool IsDisable() const { return _IsDisable; }
  void SetIsDisable(bool disable) { _IsDisable = disable; }
  // While true the vertical following stops; nothing clears it.
  bool IsDead() const { return _IsDead; }
  void SetIsDead(bool dead) { _IsDead = dead; }

  // Slides the camera linearly in `sec` seconds to the target x (clamped to the limits) and to the y the
  // vertical band gives in BothDir with vertical following (else its own y). Nothing in Static. The rules
  // go on meanwhile; the caller pauses them with IsDisable.
  void ForceMove(float targetPos_x, float targetPos_y, float sec);
  // The camera's x back to its home x.
  void SetDefaultPos();

  // Half the view's width in world units, and the two switch points of Back and BothDir (set at start).
  float HalfWidth() const { return _HalfWidth; }
  float UpperSwitch() const { return _UpperSwitch; }
  float LowerSwitch() const { return _LowerSwitch; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  Force _Force = Force::Right;
  float _ForceSpeed = 0;  // ForcedMove: _ForceSpeed / 1000 world units per physics step
  engine::Ref<engine::Transform> _Player;
  engine::Ref<engine::Transform> _ZoneLeft;   // x: the stage's left end
  engine::Ref<engine::Transform> _ZoneRight;  // x: the stage's right end
  engine::Ref<engine::Transform> _ZoneBack;   // x: the back zone of BothDir; deactivated at creation
  engine::Ref<engine::Transform> _Dead;       // the kill zone kept under the view in BothDir with _FollowingY
  Mode _Mode = Mode::Default;
  bool _FollowingY = false;
  float _MaxY = 0;   // upper bound of the vertical dead band
  float _MinY = 0;   // lower bound of the vertical dead band
  float _DeadY = 0;  // below this player height the camera no longer follows down
  bool _Back = false;
  float _BackPosX = 0;  // the camera x that shows the stage from the back zone on
  float _DefaultPosX = 0;
  float _DefaultPosY = 0;
  float _MinX = 0;
  float _MaxX = 0;

 private:
  void FollowX(float x);
  void FollowCameraX(float x);
  void FollowY(float y);
  void SetX(float x);
  void CreateWall(const char* name, float localX);
  engine::Camera* ViewCamera() const;

  bool _IsDisable = false;
  bool _IsDead = false;
  bool _IsStarted = false;
  float _HalfWidth = 0;
  float _UpperSwitch = 0;
  float _LowerSwitch = 0;
};

}  // namespace tessel::app::action
