#include "engine/physics/Rigidbody2D.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

namespace {
constexpr float kMinMass = 0.0001f;

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

b2Body* Rigidbody2D::Body() const { return record_ ? record_->body : nullptr; }

// ---- lifecycle -------------------------------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
  if (record_) return;
  for (const auto& c : gameObject()->Components()) {
    auto* other = dynamic_cast<Rigidbody2D*>(c.get());
    if (other && other != this && other->record_) {
      Log::Errorf("{} already has a Rigidbody2D; the second one is not simulated", gameObject()->Name());
      return;
    }
  }
  Physics2DWorld& world = World::Current().Service<Physics2DWorld>();
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  def.linearVelocity = bodyType_ == RigidbodyType2D::Static ? b2Vec2_zero : ToB2(velocity_);
  def.angularVelocity = bodyType_ == RigidbodyType2D::Static ? 0 : angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.fixedRotation = FreezeRotation();
  def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = simulated_;
  world_ = &world;
  record_ = world.CreateBody(this, *gameObject(), def);
  record_->holdAsleep = !def.awake;
  world.ClaimColliders(*record_);
  ApplyMass();
}

void Rigidbody2D::OnDisable() {
  if (!record_) return;
  b2Body* b = record_->body;
  velocity_ = FromB2(b->GetLinearVelocity());
  angularVelocity_ = b->GetAngularVelocity() * Mathf::Rad2Deg;
  moveRequested_ = rotateRequested_ = false;
  PhysicsBody* record = record_;
  Physics2DWorld* world = world_;
  // From here on no collider finds this body, not even one enabled by an Exit callback below.
  record_ = nullptr;
  world_ = nullptr;
  // Colliders that stay in the simulation move to the next body up, or to a static holder.
  std::vector<Ref<Collider2D>> colliders(record->colliders.begin(), record->colliders.end());
  for (auto& ref : colliders) {
    Collider2D* c = ref.Get();
    if (!c || c->owner_ != record) continue;
    if (c->IsActiveAndEnabled()) {
      c->AttachTo(world->OwnerFor(*c, this));
    } else {
      world->RemoveCollider(*c, true);
    }
  }
  world->DestroyBody(record);
}

void Rigidbody2D::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Property("m_BodyType", bodyType_, this, &Rigidbody2D::SetBodyType);
  visitor.Property("m_Simulated", simulated_, this, &Rigidbody2D::SetSimulated);
  visitor.Property("m_Mass", mass_, this, &Rigidbody2D::SetMass);
  visitor.Property("m_LinearDrag", drag_, this, &Rigidbody2D::SetDrag);
  visitor.Property("m_AngularDrag", angularDrag_, this, &Rigidbody2D::SetAngularDrag);
  visitor.Property("m_GravityScale", gravityScale_, this, &Rigidbody2D::SetGravityScale);
  visitor.Property("m_Constraints", constraints_, this, &Rigidbody2D::SetConstraints);
  visitor.Property("m_SleepingMode", sleepMode_, this, &Rigidbody2D::SetSleepMode);
  visitor.Property("m_CollisionDetection", collisionDetection_, this, &Rigidbody2D::SetCollisionDetectionMode);
  bool custom = customCenterOfMass_;
  Vector2 center = centerOfMass_;
  visitor.Field("m_UseCustomCenterOfMass", custom);
  visitor.Field("m_CenterOfMass", center);
  if (custom != customCenterOfMass_ || !(center == centerOfMass_)) {
    if (custom) {
      SetCenterOfMass(center);
    } else {
      centerOfMass_ = center;
      ResetCenterOfMass();
    }
  }
}

// ---- body ------------------------------------------------------------------------------------------------

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (type == RigidbodyType2D::Static) {
    velocity_ = {};
    angularVelocity_ = 0;
  }
  if (!record_) return;
  world_->SetBodyType(*record_, ToBox2D(type));
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  if (!record_) return;
  record_->body->SetEnabled(simulated);
  if (simulated) world_->WakeOverlapping(*record_);
}

// ---- pose and motion -------------------------------------------------------------------------------------

Vector2 Rigidbody2D::Position() const {
  if (b2Body* b = Body()) return FromB2(b->GetPosition());
  Vector3 p = transform()->Position();
  return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
  b2Body* b = Body();
  if (!b) {
    Vector3 p = transform()->Position();
    transform()->SetPosition({position.x, position.y, p.z});
    return;
  }
  world_->WakeContacts(*record_);
  b->SetTransform(ToB2(position), b->GetAngle());
  if (b->GetType() != b2_staticBody) b->SetAwake(true);
  world_->WakeOverlapping(*record_);
  record_->poseDirty = true;
}

float Rigidbody2D::Rotation() const {
  if (b2Body* b = Body()) return b->GetAngle() * Mathf::Rad2Deg;
  return transform()->EulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
  b2Body* b = Body();
  if (!b) {
    Vector3 e = transform()->EulerAngles();
    transform()->SetEulerAngles({e.x, e.y, degrees});
    return;
  }
  world_->WakeContacts(*record_);
  b->SetTransform(b->GetPosition(), degrees * Mathf::Deg2Rad);
  if (b->GetType() != b2_staticBody) b->SetAwake(true);
  world_->WakeOverlapping(*record_);
  record_->poseDirty = true;
}

Vector2 Rigidbody2D::Velocity() const {
  if (b2Body* b = Body()) return FromB2(b->GetLinearVelocity());
  return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  velocity_ = velocity;
  if (b2Body* b = Body()) {
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX) && bodyType_ == RigidbodyType2D::Dynamic) velocity.x = 0;
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY) && bodyType_ == RigidbodyType2D::Dynamic) velocity.y = 0;
    b->SetLinearVelocity(ToB2(velocity));
  }
}

float Rigidbody2D::AngularVelocity() const {
  if (b2Body* b = Body()) return b->GetAngularVelocity() * Mathf::Rad2Deg;
  return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  angularVelocity_ = degreesPerSecond;
  if (b2Body* b = Body()) b->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::MovePosition(Vector2 position) {
  if (!Body()) {
    SetPosition(position);
    return;
  }
  moveRequested_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!Body()) {
    SetRotation(degrees);
    return;
  }
  rotateRequested_ = true;
  rotateTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  b2Body* b = Body();
  if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    b->ApplyLinearImpulseToCenter(ToB2(force), true);
  } else {
    b->ApplyForceToCenter(ToB2(force), true);
  }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  b2Body* b = Body();
  if (!b) return;
  AddForce(FromB2(b->GetWorldVector(ToB2(force))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPosition, ForceMode2D mode) {
  b2Body* b = Body();
  if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    b->ApplyLinearImpulse(ToB2(force), ToB2(worldPosition), true);
  } else {
    b->ApplyForce(ToB2(force), ToB2(worldPosition), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = Body();
  if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    b->ApplyAngularImpulse(torque, true);
  } else {
    b->ApplyTorque(torque, true);
  }
}

// ---- mass ------------------------------------------------------------------------------------------------

void Rigidbody2D::SetMass(float kilograms) {
  mass_ = std::max(kMinMass, kilograms);
  ApplyMass();
}

Vector2 Rigidbody2D::CenterOfMass() const {
  if (b2Body* b = Body(); b && bodyType_ == RigidbodyType2D::Dynamic) return FromB2(b->GetLocalCenter());
  return customCenterOfMass_ ? centerOfMass_ : Vector2{};
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
  customCenterOfMass_ = false;
  ApplyMass();
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
  if (b2Body* b = Body()) return FromB2(b->GetWorldCenter());
  Vector3 p = transform()->TransformPoint({CenterOfMass().x, CenterOfMass().y, 0});
  return {p.x, p.y};
}

float Rigidbody2D::Inertia() const {
  b2Body* b = Body();
  if (!b || bodyType_ != RigidbodyType2D::Dynamic) return 0;
  b2Vec2 c = b->GetLocalCenter();
  return b->GetInertia() - b->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::ApplyMass() {
  b2Body* b = Body();
  if (!b || b->GetType() != b2_dynamicBody) return;
  // The shapes (density 1) give the centroid and the spread of inertia; the mass is our own.
  b->ResetMassData();
  b2MassData shapes;
  b->GetMassData(&shapes);
  b2MassData data;
  data.mass = mass_;
  data.center = customCenterOfMass_ ? ToB2(centerOfMass_) : shapes.center;
  float inertia = 0;
  if (shapes.mass > 0) {
    float aboutCentroid = shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center);
    inertia = std::max(0.0f, aboutCentroid) * (mass_ / shapes.mass);
    if (customCenterOfMass_) inertia += mass_ * b2DistanceSquared(data.center, shapes.center);
  }
  data.I = inertia > 0 ? inertia + mass_ * b2Dot(data.center, data.center) : 0;
  b->SetMassData(&data);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (b2Body* b = Body()) {
    b->SetGravityScale(scale);
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = std::max(0.0f, drag);
  if (b2Body* b = Body()) b->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  if (b2Body* b = Body()) b->SetAngularDamping(angularDrag_);
}

// ---- constraints -----------------------------------------------------------------------------------------

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints & RigidbodyConstraints2D::FreezeAll;
  ApplyConstraints();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints2D::FreezeRotation);
}

void Rigidbody2D::ApplyConstraints() {
  b2Body* b = Body();
  if (!b) return;
  if (b->IsFixedRotation() != FreezeRotation()) {
    b->SetFixedRotation(FreezeRotation());
    ApplyMass();
  }
  if (bodyType_ == RigidbodyType2D::Dynamic) {
    b2Vec2 v = b->GetLinearVelocity();
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    b->SetLinearVelocity(v);
  }
}

// Box2D cannot freeze one axis: the frozen coordinate is held by hand around each step.
void Rigidbody2D::BeforeStep(float seconds) {
  b2Body* b = Body();
  if (moveRequested_ || rotateRequested_) {
    if (b->GetType() == b2_staticBody) {
      b2Vec2 p = moveRequested_ ? ToB2(moveTarget_) : b->GetPosition();
      float a = rotateRequested_ ? rotateTarget_ * Mathf::Deg2Rad : b->GetAngle();
      b->SetTransform(p, a);
      world_->WakeOverlapping(*record_);
      record_->poseDirty = true;
      moveRequested_ = rotateRequested_ = false;
    } else {
      velocityBeforeMove_ = FromB2(b->GetLinearVelocity());
      angularVelocityBeforeMove_ = b->GetAngularVelocity();
      if (moveRequested_) b->SetLinearVelocity(ToB2((moveTarget_ - FromB2(b->GetPosition())) / seconds));
      if (rotateRequested_) b->SetAngularVelocity((rotateTarget_ * Mathf::Deg2Rad - b->GetAngle()) / seconds);
      b->SetAwake(true);
    }
  }
  bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
  bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if (b->GetType() == b2_dynamicBody && (freezeX || freezeY)) {
    frozenPosition_ = FromB2(b->GetPosition());
    b2Vec2 v = b->GetLinearVelocity();
    if (freezeX) v.x = 0;
    if (freezeY) v.y = 0;
    b->SetLinearVelocity(v);
  }
}

void Rigidbody2D::AfterStep() {
  b2Body* b = Body();
  if (moveRequested_ || rotateRequested_) {
    if (moveRequested_) b->SetLinearVelocity(ToB2(velocityBeforeMove_));
    if (rotateRequested_) b->SetAngularVelocity(angularVelocityBeforeMove_);
    moveRequested_ = rotateRequested_ = false;
  }
  bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
  bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if (b->GetType() == b2_dynamicBody && (freezeX || freezeY)) {
    b2Vec2 p = b->GetPosition();
    b2Vec2 v = b->GetLinearVelocity();
    if (freezeX) {
      p.x = frozenPosition_.x;
      v.x = 0;
    }
    if (freezeY) {
      p.y = frozenPosition_.y;
      v.y = 0;
    }
    if (p.x != b->GetPosition().x || p.y != b->GetPosition().y) b->SetTransform(p, b->GetAngle());
    b->SetLinearVelocity(v);
  }
}

// ---- sleep and detection ---------------------------------------------------------------------------------

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
  sleepMode_ = mode;
  if (b2Body* b = Body()) b->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

bool Rigidbody2D::IsSleeping() const {
  b2Body* b = Body();
  return b && b->GetType() != b2_staticBody && !b->IsAwake();
}

void Rigidbody2D::Sleep() {
  if (b2Body* b = Body()) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (b2Body* b = Body()) b->SetAwake(true);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  collisionDetection_ = mode;
  if (b2Body* b = Body()) b->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// ---- contacts --------------------------------------------------------------------------------------------

bool Rigidbody2D::IsTouching(const Collider2D* collider) const {
  if (!record_) return false;
  for (Collider2D* c : record_->colliders) {
    if (c->IsTouching(collider)) return true;
  }
  return false;
}

bool Rigidbody2D::IsTouchingLayers(int layerMask) const {
  if (!record_) return false;
  for (Collider2D* c : record_->colliders) {
    if (c->IsTouchingLayers(layerMask)) return true;
  }
  return false;
}

int Rigidbody2D::AttachedColliderCount() const { return record_ ? static_cast<int>(record_->colliders.size()) : 0; }

TESSEL_REGISTER(Rigidbody2D)

}  // namespace engine
