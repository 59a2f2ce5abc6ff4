#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

class Cameras final : public WorldService {
 public:
  std::vector<Camera*> enabled;
};

Cameras& List() { return World::Current().Service<Cameras>(); }

// Rotates (x, y) by the angle whose cosine and sine are given.
Vector2 Turn(Vector2 v, float cs, float sn) { return {cs * v.x - sn * v.y, sn * v.x + cs * v.y}; }

}  // namespace

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  for (Camera* c : world->Service<Cameras>().enabled) {
    if (c->CompareTag(kMainCameraTag)) return c;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return List().enabled; }

void Camera::OnEnable() { List().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(List().enabled, this); }

Rect Camera::PixelRect() const {
  float w = targetTexture_ ? static_cast<float>(targetTexture_->Width()) : static_cast<float>(Screen::Width());
  float h = targetTexture_ ? static_cast<float>(targetTexture_->Height()) : static_cast<float>(Screen::Height());
  return Rect{rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
  Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents(float distance) const {
  float halfHeight = orthographic_ ? orthographicSize_ : distance * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  Rect r = PixelRect();
  return {r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  Rect r = PixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtents(viewport.z);
  Vector2 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y};
  float rad = transform()->EulerAngles().z * Mathf::Deg2Rad;
  Vector2 turned = Turn(local, std::cos(rad), std::sin(rad));
  Vector3 p = transform()->Position();
  return {p.x + turned.x, p.y + turned.y, p.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 p = transform()->Position();
  float rad = transform()->EulerAngles().z * Mathf::Deg2Rad;
  Vector2 local = Turn({world.x - p.x, world.y - p.y}, std::cos(rad), -std::sin(rad));
  float distance = world.z - p.z;
  Vector2 half = HalfExtents(distance);
  if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, distance};
  return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  if (orthographic_) return Ray{ViewportToWorldPoint({viewport.x, viewport.y, near_}), Vector3::Forward()};
  Vector3 origin = transform()->Position();
  Vector3 through = ViewportToWorldPoint({viewport.x, viewport.y, 1});
  return Ray{origin, (through - origin).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("orthographic", orthographic_);
  visitor.Field("orthographic size", orthographicSize_);
  visitor.Field("field of view", fieldOfView_);
  visitor.Field("near clip plane", near_);
  visitor.Field("far clip plane", far_);
  visitor.Field("m_Depth", depth_);
  visitor.Field("m_NormalizedViewPortRect", rect_);
  visitor.Field("m_BackGroundColor", background_);
  visitor.Field("m_CullingMask", cullingMask_);
  std::string target = targetTexture_ ? targetTexture_->Name() : std::string();
  std::string before = target;
  visitor.Field("m_TargetTexture", target);
  if (target != before) targetTexture_ = target.empty() ? nullptr : Texture::Find(target);
}

TESSEL_REGISTER(Camera)

}  // namespace engine
