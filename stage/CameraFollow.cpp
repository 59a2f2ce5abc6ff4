/*
 * Turns the player's position into a camera position, by mode. Start measures the view, derives
 * the home x, the limits _MinX and _MaxX and the switch points, then subscribes FollowX,
 * FollowCameraX and FollowY to coordinate changes. FixedUpdate scrolls ForcedMove and waits until
 * Start has finished. ForceMove tweens within the same limits and vertical band, so it needs the
 * values from Start too.
 */
#include "stage/CameraFollow.h"

#include "core/LayerSettings.h"
#include "core/ScreenUtility.h"
#include "core/TransformExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "rx/Sources.h"
#include "tween/TransformTweens.h"

#include <algorithm>

namespace tessel::app::action {
namespace {

using core::TransformExtension;

// A zone that is not set counts as x = 0.
float XOf(const engine::Ref<engine::Transform>& t) { return t ? t->Position().x : 0.0f; }

}  // namespace

// The main camera wins, so this can be another camera than the one on this object: Start resizes
// its own camera but measures with this one.
engine::Camera* CameraFollow::ViewCamera() const {
  if (engine::Camera* main = engine::Camera::Main()) return main;
  return GetComponent<engine::Camera>();
}

void CameraFollow::Awake() {
  // Deactivating the zone does not hide its position: Start and FollowX still read its x.
  if (_ZoneBack) _ZoneBack->gameObject()->SetActive(false);
}

void CameraFollow::Start() {
  engine::Camera* own = GetComponent<engine::Camera>();
  engine::Camera* view = ViewCamera();
  // Leaving here keeps _IsStarted false and subscribes nothing, so neither following nor scrolling
  // begins.
  if (!own || !view) {
    engine::Log::Warningf("CameraFollow on \"{}\": no camera; the view stays where it is", gameObject()->Name());
    return;
  }
  // The factor is at least 1, so the view can grow but not shrink. This comes before the view's
  // size is read, as both can be the same camera.
  own->SetOrthographicSize(own->OrthographicSize() * std::max(utility::ScreenUtility::ScalingAspect2(), 1.0f));
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  const float h = aspect * view->OrthographicSize();
  _HalfWidth = h;
  if (_Mode != Mode::Static && _Mode != Mode::ForcedMove) {
    _DefaultPosX = h;
    SetX(h);
  }
  const float z = -transform()->Position().z;
  // Read after the camera was put at h: with the view there, the right edge lies at 2h.
  const float right = view->ViewportToWorldPoint({1, 0.5f, z}).x;
  const float zoneLeft = XOf(_ZoneLeft), zoneRight = XOf(_ZoneRight), zoneBack = XOf(_ZoneBack);
  // With h = 9 and zones at 0 and 60 the camera stays within 10 and 51. These lines must run
  // before the switch below changes _DefaultPosX.
  _MinX = zoneLeft + _DefaultPosX + 1;
  _MaxX = zoneRight - _DefaultPosX;
  _DefaultPosY = transform()->Position().y;
  _UpperSwitch = _LowerSwitch = 0;
  switch (_Mode) {
    case Mode::BothDir:
      _DefaultPosX = _MinX;
      SetX(_MinX);
      if (_FollowingY && _Dead) {
        TransformExtension::SetPositionY(_Dead.Get(), view->ViewportToWorldPoint({0.5f, 0, z}).y - 1);
      }
      if (_Back) {
        _BackPosX = zoneBack + h + 1;
        // If the view left of the back zone already reaches the stage's left end, it is held down
        // to that end; otherwise following resumes at its centre. With h = 9, _ZoneBack at 20 and
        // _ZoneLeft at 0, 21 - 18 = 3 is above -0.5, so the switch is 12.
        _LowerSwitch = zoneBack + 1 - 2 * h <= zoneLeft - 0.5f ? zoneLeft - 0.5f : zoneBack + 1 - h;
      }
      break;
    case Mode::Back:
      // A side whose end is already in view switches at the view's outer edge, otherwise at its
      // centre. With h = 9, _ZoneRight at 40 gives 9 and at 17 gives 18; the left side mirrors
      // this.
      _UpperSwitch = right >= zoneRight + 0.5f ? right : _DefaultPosX;
      _LowerSwitch = -2 * _DefaultPosX <= zoneLeft - 0.5f ? -2 * _DefaultPosX : -_DefaultPosX;
      break;
    case Mode::Default:
      // When the first view already shows the right end, following starts at the view's edge
      // instead of its centre.
      if (right >= zoneRight + 0.5f) _DefaultPosX = right;
      break;
    case Mode::Static:
    case Mode::Left:
    case Mode::ForcedMove:
      break;
  }
  if (engine::Transform* player = _Player.Get()) {
    rx::ObserveEveryValueChanged(player, [](engine::Transform& t) { return t.Position().x; })
        .Subscribe([this](float x) { FollowX(x); })
        .AddTo(this);
  }
  rx::ObserveEveryValueChanged(transform(), [](engine::Transform& t) { return t.Position().x; })
      .Subscribe([this](float x) { FollowCameraX(x); })
      .AddTo(this);
  if (engine::Transform* player = _Player.Get()) {
    rx::ObserveEveryValueChanged(player, [](engine::Transform& t) { return t.Position().y; })
        .Subscribe([this](float y) { FollowY(y); })
        .AddTo(this);
  }
  if (_Mode == Mode::ForcedMove) {
    CreateWall("Right", h + kWallOffset);
    CreateWall("Left", -h - kWallOffset);
    // _DefaultPosX was not set to h in this mode, so half the view is taken off the limits here.
    _MaxX -= h;
    _MinX += h;
  }
  _IsStarted = true;
}

void CameraFollow::SetX(float x) { TransformExtension::SetPositionX(transform(), x); }

void CameraFollow::FollowX(float x) {
  if (_IsDisable) return;
  auto camX = [this] { return transform()->Position().x; };
  switch (_Mode) {
    case Mode::Default:
      SetX(x > _DefaultPosX ? std::min(x, _MaxX) : _MinX);
      break;
    case Mode::Back:
      // Crossing x = 0 flips the camera to the other home; testing the camera's side too makes
      // this happen once per crossing. The follow rules come after it and override the flip when
      // the player is already past a switch point.
      if (x < 0 && camX() >= 0) SetX(-_DefaultPosX);
      if (x >= 0 && camX() < 0) SetX(_DefaultPosX);
      if (x > _UpperSwitch) SetX(std::min(x, _MaxX));
      if (x < _LowerSwitch) SetX(std::max(x, _MinX));
      break;
    case Mode::Left:
      if (x < _DefaultPosX) SetX(std::max(x, _MinX));
      break;
    case Mode::BothDir:
      if (!_Back) {
        SetX(x > _DefaultPosX ? std::min(x, _MaxX) : _MinX);
        break;
      }
      {
        // With the numbers from Start (backEdge 21, _BackPosX 30, _LowerSwitch 12) the camera
        // stands at 30 for a player in 21 to 30 and at 12 for 12 to 21, so passing the edge moves
        // the view by one full width.
        const float backEdge = XOf(_ZoneBack) + 1;
        if (x > _BackPosX) {
          SetX(std::min(x, _MaxX));
        } else if (x > backEdge) {
          SetX(_BackPosX);
        } else if (x >= _LowerSwitch) {
          SetX(backEdge - _HalfWidth);
        } else {
          SetX(std::max(x, _MinX));
        }
      }
      break;
    case Mode::Static:
    case Mode::ForcedMove:
      break;
  }
}

void CameraFollow::FollowCameraX(float x) {
  if (_IsDisable || _Mode != Mode::BothDir || !_FollowingY || !_Dead) return;
  TransformExtension::SetPositionX(_Dead.Get(), x);
}

void CameraFollow::FollowY(float y) {
  if (_IsDisable || _IsDead || _Mode != Mode::BothDir || !_FollowingY) return;
  // With _DefaultPosY = 0 and a band of -3 to 3, a player at 5 lifts the camera to 2 and one at -5
  // lowers it to -2. Below _DeadY no branch applies and the camera keeps its height.
  if (_MinY < y && y < _MaxY) {
    TransformExtension::SetPositionY(transform(), _DefaultPosY);
  } else if (y >= _MaxY) {
    TransformExtension::SetPositionY(transform(), _DefaultPosY + (y - _MaxY));
  } else if (_DeadY <= y) {
    TransformExtension::SetPositionY(transform(), _DefaultPosY + (y - _MinY));
  }
}

void CameraFollow::FixedUpdate() {
  if (!_IsStarted || _IsDisable || _Mode != Mode::ForcedMove) return;
  const float step = _ForceSpeed / 1000;
  const float x = transform()->Position().x;
  // Clamping the step makes the scroll stop exactly at the limit.
  SetX(_Force == Force::Right ? std::min(x + step, _MaxX) : std::max(x - step, _MinX));
}

void CameraFollow::CreateWall(const char* name, float localX) {
  engine::GameObject* wall = engine::GameObject::Create(name);
  wall->SetLayer(LayerSettings::vsPlayer);
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 100});
  // Parenting makes the wall travel with the camera. It keeps its world position here, and then
  // its local x alone is replaced; being 1 wide, its inner face lies on the view's edge.
  wall->transform()->SetParent(transform(), true);
  engine::Vector3 local = wall->transform()->LocalPosition();
  local.x = localX;
  wall->transform()->SetLocalPosition(local);
}

void CameraFollow::ForceMove(float targetPos_x, float targetPos_y, float sec) {
  if (targetPos_x > _MaxX) {
    targetPos_x = _MaxX;
  } else if (targetPos_x < _MinX) {
    targetPos_x = _MinX;
  }
  if (_Mode == Mode::Static) return;
  engine::Vector3 at = transform()->Position();
  float y = at.y;
  // The same band as in FollowY, applied to the target's height instead of the player's.
  if (_Mode == Mode::BothDir && _FollowingY) {
    if (_MinY < targetPos_y && targetPos_y < _MaxY) {
      y = _DefaultPosY;
    } else if (targetPos_y >= _MaxY) {
      y = targetPos_y - _MaxY + _DefaultPosY;
    } else if (_DeadY <= targetPos_y) {
      y = targetPos_y - _MinY + _DefaultPosY;
    }
  }
  // The link ends the tween with the object, so it cannot move a destroyed transform.
  tween::DOMove(transform(), {targetPos_x, y, at.z}, sec).SetEase(tween::Ease::Linear).SetLink(gameObject());
}

// The home is _MinX in BothDir; in Back it is the right-hand one, even with the player left of 0.
void CameraFollow::SetDefaultPos() { SetX(_DefaultPosX); }

// The limits, switch points and home position are left out because Start derives them.
void CameraFollow::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Force", _Force);
  visitor.Field("_ForceSpeed", _ForceSpeed);
  visitor.Field("_Player", _Player);
  visitor.Field("_ZoneLeft", _ZoneLeft);
  visitor.Field("_ZoneRight", _ZoneRight);
  visitor.Field("_ZoneBack", _ZoneBack);
  visitor.Field("_Dead", _Dead);
  visitor.Field("_Mode", _Mode);
  visitor.Field("_FollowingY", _FollowingY);
  visitor.Field("_MaxY", _MaxY);
  visitor.Field("_MinY", _MinY);
  visitor.Field("_DeadY", _DeadY);
  visitor.Field("_Back", _Back);
}

TESSEL_REGISTER(CameraFollow)

}  // namespace tessel::app::action
