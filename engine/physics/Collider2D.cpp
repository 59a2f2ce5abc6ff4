#include "engine/physics/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeList.h"

#include <box2d/box2d.h>

#include <cassert>
#include <cmath>

namespace engine {

void PhysicsMaterial2D::VisitFields(FieldVisitor& visitor) {
  visitor.Field("friction", friction);
  visitor.Field("bounciness", bounciness);
}

Collider2D::~Collider2D() {
  if (world_) world_->RemoveCollider(*this, false);
}

// ---- lifecycle -------------------------------------------------------------------------------------------

void Collider2D::OnEnable() {
  if (world_) return;
  World::Current().Service<Physics2DWorld>().AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(*this, true);
}

void Collider2D::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Property("m_IsTrigger", isTrigger_, this, &Collider2D::SetIsTrigger);
  visitor.Property("m_Offset", offset_, this, &Collider2D::SetOffset);
  PhysicsMaterial2D material = material_;
  visitor.Field("m_Material", material);
  if (material.friction != material_.friction || material.bounciness != material_.bounciness) SetSharedMaterial(material);
}

// ---- settings --------------------------------------------------------------------------------------------

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  for (auto& record : fixtures_) record.fixture->SetSensor(trigger);
  if (owner_) {
    world_->WakeContacts(*owner_);
    world_->WakeOverlapping(*owner_);
  }
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  GeometryChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
  material_ = material;
  for (auto& record : fixtures_) {
    record.fixture->SetFriction(material.friction);
    record.fixture->SetRestitution(material.bounciness);
  }
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return owner_ ? owner_->rigidbody : nullptr; }

Rect Collider2D::Bounds() const {
  if (fixtures_.empty()) {
    Vector3 p = transform()->Position();
    return {p.x, p.y, 0, 0};
  }
  // The broad phase keeps fattened boxes; the exact one comes from the shapes.
  b2AABB box;
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  const b2Transform& xf = fixtures_.front().fixture->GetBody()->GetTransform();
  bool first = true;
  for (const auto& record : fixtures_) {
    for (int child = 0; child < record.fixture->GetShape()->GetChildCount(); ++child) {
      b2AABB exact;
      record.fixture->GetShape()->ComputeAABB(&exact, xf, child);
      if (first) {
        box = exact;
        first = false;
      } else {
        box.Combine(exact);
      }
    }
  }
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  for (const auto& record : fixtures_) {
    if (record.fixture->TestPoint({worldPoint.x, worldPoint.y})) return true;
  }
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  return world_ && world_->Contacts().IsTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  return world_ && world_->Contacts().IsTouchingLayers(this, layerMask);
}

// ---- shapes ----------------------------------------------------------------------------------------------

void Collider2D::GeometryChanged() {
  if (owner_) Rebuild();
}

ShapeFrame Collider2D::FrameInBody() const {
  ShapeFrame frame;
  Transform* t = transform();
  Transform* bodyTransform = owner_->object->transform();
  if (t == bodyTransform) {
    Vector3 s = t->LossyScale();
    frame.scale = {s.x, s.y};
    return frame;
  }
  // A collider below its body: its local axes seen from the body's (unscaled) frame.
  Vector3 origin = t->TransformPoint({0, 0, 0});
  Vector3 ex = t->TransformVector({1, 0, 0});
  Vector3 ey = t->TransformVector({0, 1, 0});
  Vector3 bodyPosition = bodyTransform->Position();
  float a = -bodyTransform->EulerAngles().z * Mathf::Deg2Rad;
  float c = std::cos(a), s = std::sin(a);
  auto toBody = [&](float x, float y) { return Vector2{c * x - s * y, s * x + c * y}; };
  Vector2 u = toBody(ex.x, ex.y), v = toBody(ey.x, ey.y);
  frame.translation = toBody(origin.x - bodyPosition.x, origin.y - bodyPosition.y);
  float length = u.Magnitude();
  if (length < 1e-9f) {
    frame.scale = {0, 0};
    return frame;
  }
  frame.cos = u.x / length;
  frame.sin = u.y / length;
  frame.scale = {length, (u.x * v.y - u.y * v.x) / length};
  return frame;
}

void Collider2D::CreateFixtures() {
  assert(owner_ && fixtures_.empty());
  relativeVersion_ = world_->RelativeVersion(*this);
  ShapeFrame frame = FrameInBody();
  if (frame.Collapsed()) return;
  ShapeList& shapes = world_->ShapeScratch();
  shapes.Clear();
  BuildShapes(frame, shapes);
  // Reserved up front: each fixture's user data points into this vector.
  fixtures_.reserve(shapes.Shapes().size());
  b2Body* body = owner_->body;
  for (const ShapeList::Shape& shape : shapes.Shapes()) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2FixtureDef def;
    switch (shape.kind) {
      case ShapeList::Kind::Circle:
        circle.m_p.Set(shape.points[0].x, shape.points[0].y);
        circle.m_radius = shape.radius;
        def.shape = &circle;
        break;
      case ShapeList::Kind::Polygon: {
        b2Vec2 points[ShapeList::kMaxVertices];
        for (int i = 0; i < shape.count; ++i) points[i].Set(shape.points[i].x, shape.points[i].y);
        polygon.Set(points, shape.count);
        def.shape = &polygon;
        break;
      }
      case ShapeList::Kind::Edge:
        edge.SetTwoSided({shape.points[0].x, shape.points[0].y}, {shape.points[1].x, shape.points[1].y});
        edge.m_radius = b2_polygonRadius + shape.radius;
        def.shape = &edge;
        break;
    }
    def.density = 1;  // only shapes the inertia: Rigidbody2D sets the mass itself
    def.friction = material_.friction;
    def.restitution = material_.bounciness;
    def.isSensor = isTrigger_;
    fixtures_.push_back(FixtureRecord{this, nullptr, static_cast<int>(fixtures_.size())});
    def.userData.pointer = reinterpret_cast<uintptr_t>(&fixtures_.back());
    fixtures_.back().fixture = body->CreateFixture(&def);
  }
}

void Collider2D::DestroyFixtures() {
  if (!owner_) return;
  for (auto& record : fixtures_) owner_->body->DestroyFixture(record.fixture);
  fixtures_.clear();
}

void Collider2D::Rebuild() {
  if (!owner_) return;
  DestroyFixtures();
  CreateFixtures();
  if (owner_->rigidbody) owner_->rigidbody->ApplyMass();
  world_->WakeContacts(*owner_);
  world_->WakeOverlapping(*owner_);
}

void Collider2D::AttachTo(PhysicsBody* owner) {
  if (owner_ == owner) return;
  PhysicsBody* old = owner_;
  if (old) {
    DestroyFixtures();
    std::erase(old->colliders, this);
    owner_ = nullptr;
    if (old->rigidbody) {
      old->rigidbody->ApplyMass();
    } else {
      world_->ReleaseIfEmptyHolder(old);
    }
  }
  owner_ = owner;
  if (owner_) {
    owner_->colliders.push_back(this);
    CreateFixtures();
    if (owner_->rigidbody) owner_->rigidbody->ApplyMass();
    world_->WakeContacts(*owner_);
    world_->WakeOverlapping(*owner_);
  }
  world_->TrackOffsetCollider(*this);
}

TESSEL_REGISTER(Collider2D)

}  // namespace engine
