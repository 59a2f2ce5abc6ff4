#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Normalize360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Transform::Affine Transform::Affine::Then(const Affine& l) const {
  Affine r;
  r.a = a * l.a + c * l.b;
  r.b = b * l.a + d * l.b;
  r.c = a * l.c + c * l.d;
  r.d = b * l.c + d * l.d;
  r.tx = a * l.tx + c * l.ty + tx;
  r.ty = b * l.tx + d * l.ty + ty;
  r.sz = sz * l.sz;
  r.tz = sz * l.tz + tz;
  return r;
}

Transform::Affine Transform::Affine::Inverse() const {
  Affine r;
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) det = det < 0 ? -1e-12f : 1e-12f;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  float szSafe = std::fabs(sz) < 1e-12f ? 1e-12f : sz;
  r.sz = 1 / szSafe;
  r.tz = -tz / szSafe;
  return r;
}

Transform::Affine Transform::LocalMatrix() const {
  float rad = localEuler_.z * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine m;
  m.a = cs * localScale_.x;
  m.b = sn * localScale_.x;
  m.c = -sn * localScale_.y;
  m.d = cs * localScale_.y;
  m.tx = localPosition_.x;
  m.ty = localPosition_.y;
  m.sz = localScale_.z;
  m.tz = localPosition_.z;
  return m;
}

Transform::Affine Transform::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix().Then(m);
  return m;
}

float Transform::WorldRotationZ() const {
  float z = 0;
  for (const Transform* t = this; t; t = t->parent_) z += t->localEuler_.z;
  return z;
}

void Transform::Changed() {
  ++version_;
  OnTransformChanged();
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  World::Current().Reparent(*this, parent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (child->gameObject()->Name() == part) {
        next = child;
        break;
      }
    }
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* parent) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == parent) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  Scene* scene = gameObject()->GetScene();
  if (!scene) return 0;
  const auto& roots = scene->GetRootGameObjects();
  auto it = std::find(roots.begin(), roots.end(), gameObject());
  return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) { World::Current().MoveSibling(*this, index); }

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalEulerAngles(Vector3 e) {
  localEuler_ = e;
  Changed();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Changed();
}

Vector3 Transform::Position() const { return WorldMatrix().Apply({}); }

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Changed();
}

Vector3 Transform::EulerAngles() const {
  return {localEuler_.x, localEuler_.y, Normalize360(WorldRotationZ())};
}

void Transform::SetEulerAngles(Vector3 e) {
  float parentZ = parent_ ? parent_->WorldRotationZ() : 0;
  localEuler_ = {e.x, e.y, e.z - parentZ};
  Changed();
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }

Vector3 Transform::TransformDirection(Vector3 local) const {
  float rad = WorldRotationZ() * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

Vector3 Transform::TransformVector(Vector3 local) const { return WorldMatrix().ApplyVector(local); }

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  return WorldMatrix().Inverse().ApplyVector(world);
}

void Transform::Rotate(float degrees) {
  localEuler_.z += degrees;
  Changed();
}

void Transform::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_LocalPosition", localPosition_);
  visitor.Field("m_LocalEulerAngles", localEuler_);
  visitor.Field("m_LocalScale", localScale_);
}

void Transform::TakeOver(Transform& other) {
  localPosition_ = other.localPosition_;
  localEuler_ = other.localEuler_;
  localScale_ = other.localScale_;
  parent_ = other.parent_;
  children_ = std::move(other.children_);
  other.children_.clear();
  for (Transform* child : children_) child->parent_ = this;
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &other, this);
  other.parent_ = nullptr;
}

TESSEL_REGISTER(Transform)

}  // namespace engine
