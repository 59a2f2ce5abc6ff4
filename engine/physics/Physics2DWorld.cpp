// [SECTION] Construction and settings
// [SECTION] Collision matrix
// [SECTION] Bodies
// [SECTION] Colliders
// [SECTION] Stepping and transform sync
// [SECTION] Observers
// [SECTION] Queries

#include "engine/physics/Physics2DWorld.h"

#include "engine/Config.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ProjectSettings.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace engine {

namespace {

std::uint64_t ChainVersion(const Transform* t, const Transform* stop = nullptr) {
  std::uint64_t sum = 0;
  for (; t && t != stop; t = t->Parent()) sum += t->Version();
  return sum;
}

int DepthOf(const Transform* t) {
  int depth = 0;
  for (t = t->Parent(); t; t = t->Parent()) ++depth;
  return depth;
}

Vector2 Xy(Vector3 v) { return {v.x, v.y}; }

std::string Trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// A layer by name, or by number.
int ParseLayer(const std::string& text) {
  int layer = LayerMask::NameToLayer(text);
  if (layer >= 0) return layer;
  char* end = nullptr;
  long n = std::strtol(text.c_str(), &end, 10);
  if (!text.empty() && end && *end == '\0' && n >= 0 && n < LayerMask::kCount) return static_cast<int>(n);
  return -1;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kCount; }

}  // namespace

// Decides from the collision matrix whether two shapes may touch; the 32 layers do not fit Box2D's 16
// category bits.
class Physics2DWorld::Filter final : public b2ContactFilter {
 public:
  explicit Filter(const Physics2DWorld& owner) : owner_(owner) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return false;
    return owner_.LayersCollide(ca->gameObject()->Layer(), cb->gameObject()->Layer());
  }

 private:
  const Physics2DWorld& owner_;
};

// One collider found by a query, with what orders it.
struct Physics2DWorld::Candidate {
  Collider2D* collider;
  float distance;
  float z;
  int id;
  Vector2 point, normal;
};

// ======================================================================================================
// [SECTION] Construction and settings
// ======================================================================================================

Physics2DWorld::Physics2DWorld() {
  settings_.gravity = {static_cast<float>(Config::GetNumber("gravity_x", 0.0)),
                       static_cast<float>(Config::GetNumber("gravity_y", -9.81))};
  settings_.velocityIterations = static_cast<int>(Config::GetInt("physics_velocity_iterations", 8));
  settings_.positionIterations = static_cast<int>(Config::GetInt("physics_position_iterations", 3));
  settings_.queriesHitTriggers = Config::GetBool("physics_queries_hit_triggers", true);
  settings_.queriesStartInColliders = Config::GetBool("physics_queries_start_in_colliders", true);
  settings_.autoSyncTransforms = Config::GetBool("physics_auto_sync_transforms", true);
  settings_.callbacksOnDisable = Config::GetBool("physics_callbacks_on_disable", true);
  // The project's matrix, then the configuration's ignored pairs on top.
  collisionMasks_ = ProjectSettings::Current().collisionMasks;
  std::string ignored = Config::GetString("physics_ignore_layers");
  size_t start = 0;
  while (start < ignored.size()) {
    size_t comma = ignored.find(',', start);
    std::string entry = Trimmed(std::string_view(ignored).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    start = comma == std::string::npos ? ignored.size() : comma + 1;
    if (entry.empty()) continue;
    size_t colon = entry.find(':');
    int a = colon == std::string::npos ? -1 : ParseLayer(Trimmed(std::string_view(entry).substr(0, colon)));
    int b = colon == std::string::npos ? -1 : ParseLayer(Trimmed(std::string_view(entry).substr(colon + 1)));
    if (a < 0 || b < 0) {
      Log::Warningf("physics_ignore_layers: '{}' is not a pair of known layers", entry);
      continue;
    }
    SetLayersCollide(a, b, false);
  }

  world_ = std::make_unique<b2World>(b2Vec2(settings_.gravity.x, settings_.gravity.y));
  filter_ = std::make_unique<Filter>(*this);
  world_->SetContactFilter(filter_.get());
  World& world = World::Current();
  tickerId_ = world.AddTicker(FramePhase::FixedStep, [this] { Simulate(Time::FixedDeltaTime()); });
  world.AddObserver(this);
}

Physics2DWorld::~Physics2DWorld() {
  if (World* world = World::CurrentOrNull()) {
    world->RemoveObserver(this);
    world->RemoveTicker(tickerId_);
  }
  // Components go before services, so nothing should be left; whatever is gets cut loose.
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->owner_ = nullptr;
    c->fixtures_.clear();
  }
  for (auto& body : bodies_) {
    if (body->rigidbody) {
      body->rigidbody->world_ = nullptr;
      body->rigidbody->record_ = nullptr;
    }
  }
}

void Physics2DWorld::SetGravity(Vector2 gravity) {
  settings_.gravity = gravity;
  world_->SetGravity({gravity.x, gravity.y});
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
  }
}

void Physics2DWorld::SetIterations(int velocityIterations, int positionIterations) {
  settings_.velocityIterations = std::max(1, velocityIterations);
  settings_.positionIterations = std::max(1, positionIterations);
}

Collider2D* Physics2DWorld::ColliderOf(b2Fixture* fixture) {
  const auto* record = reinterpret_cast<const Collider2D::FixtureRecord*>(fixture->GetUserData().pointer);
  return record ? record->collider : nullptr;
}

// ======================================================================================================
// [SECTION] Collision matrix
// ======================================================================================================

bool Physics2DWorld::LayersCollide(int layer1, int layer2) const {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
  return (collisionMasks_[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

void Physics2DWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
    Log::Errorf("Layer numbers must be in the range 0 to 31 ({} and {})", layer1, layer2);
    return;
  }
  if (LayersCollide(layer1, layer2) == collide) return;
  auto set = [&](int i, int j) {
    std::uint32_t bit = 1u << j;
    auto& mask = collisionMasks_[static_cast<size_t>(i)];
    mask = collide ? (mask | bit) : (mask & ~bit);
  };
  set(layer1, layer2);
  set(layer2, layer1);
  if (!world_) return;
  for (Collider2D* c : colliders_) {
    int layer = c->gameObject()->Layer();
    if (layer == layer1 || layer == layer2) Refilter(*c);
  }
}

int Physics2DWorld::LayerCollisionMask(int layer) const {
  return ValidLayer(layer) ? static_cast<int>(collisionMasks_[static_cast<size_t>(layer)]) : 0;
}

void Physics2DWorld::SetLayerCollisionMask(int layer, int mask) {
  if (!ValidLayer(layer)) return;
  for (int other = 0; other < LayerMask::kCount; ++other) {
    SetLayersCollide(layer, other, (static_cast<unsigned>(mask) >> other) & 1u);
  }
}

void Physics2DWorld::Refilter(Collider2D& collider) {
  for (auto& record : collider.fixtures_) record.fixture->Refilter();
  if (collider.owner_) {
    WakeContacts(*collider.owner_);
    WakeOverlapping(*collider.owner_);
  }
}

// ======================================================================================================
// [SECTION] Bodies
// ======================================================================================================

PhysicsBody* Physics2DWorld::CreateBody(Rigidbody2D* rigidbody, GameObject& object, const b2BodyDef& def) {
  assert(!world_->IsLocked());
  auto record = std::make_unique<PhysicsBody>();
  PhysicsBody* body = record.get();
  b2BodyDef d = def;
  Transform* t = object.transform();
  Vector3 p = t->Position();
  d.position.Set(p.x, p.y);
  d.angle = t->EulerAngles().z * Mathf::Deg2Rad;
  d.userData.pointer = reinterpret_cast<uintptr_t>(body);
  body->body = world_->CreateBody(&d);
  body->object = &object;
  body->rigidbody = rigidbody;
  body->syncedVersion = ChainVersion(t);
  body->forceSync = false;
  Vector3 s = t->LossyScale();
  body->scale = {s.x, s.y};
  body->depth = DepthOf(t);
  body->serial = nextSerial_++;
  body->writtenPosition = {d.position.x, d.position.y};
  body->writtenAngle = d.angle;
  bodies_.push_back(std::move(record));
  bodiesUnsorted_ = true;
  return body;
}

void Physics2DWorld::DestroyBody(PhysicsBody* body) {
  assert(!world_->IsLocked());
  assert(body->colliders.empty());
  if (!body->rigidbody) holders_.erase(body->object);
  world_->DestroyBody(body->body);
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& p) { return p.get() == body; });
  if (it != bodies_.end()) bodies_.erase(it);  // order kept: it decides the order of Box2D's work
}

PhysicsBody* Physics2DWorld::OwnerFor(const Collider2D& collider, const Rigidbody2D* excluding) {
  for (Transform* t = collider.transform(); t; t = t->Parent()) {
    for (const auto& c : t->gameObject()->Components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
      if (rb && rb != excluding && rb->record_) return rb->record_;
    }
  }
  return &HolderFor(*collider.gameObject());
}

PhysicsBody& Physics2DWorld::HolderFor(GameObject& object) {
  if (auto it = holders_.find(&object); it != holders_.end()) return *it->second;
  b2BodyDef def;
  def.type = b2_staticBody;
  PhysicsBody* holder = CreateBody(nullptr, object, def);
  holders_.emplace(&object, holder);
  return *holder;
}

void Physics2DWorld::ReleaseIfEmptyHolder(PhysicsBody* body) {
  if (body && !body->rigidbody && body->colliders.empty()) DestroyBody(body);
}

void Physics2DWorld::ClaimColliders(PhysicsBody& body) {
  struct Walker {
    Physics2DWorld& world;
    PhysicsBody& body;
    void operator()(GameObject& go) {
      if (&go != body.object) {
        if (auto* rb = go.GetComponent<Rigidbody2D>(); rb && rb->record_) return;  // it owns its subtree
      }
      for (const auto& c : go.Components()) {
        auto* collider = dynamic_cast<Collider2D*>(c.get());
        if (collider && collider->InSimulation() && collider->owner_ != &body) collider->AttachTo(&body);
      }
      for (Transform* child : go.transform()->Children()) {
        if (child->gameObject()->ActiveInHierarchy()) (*this)(*child->gameObject());
      }
    }
  } walker{*this, body};
  walker(*body.object);
}

void Physics2DWorld::SetBodyType(PhysicsBody& body, int box2dType) {
  assert(!world_->IsLocked());
  auto type = static_cast<b2BodyType>(box2dType);
  if (body.body->GetType() == type) return;
  // SetType remakes the body's contacts; the bodies it touched must be awake to find them again.
  WakeContacts(body);
  body.body->SetType(type);
  // SetType only finds the new contacts at the end of the next step, after that step's collide: the pairs
  // would read as untouching for one step. Re-enabling makes Box2D find them at the start of the step.
  if (body.body->IsEnabled()) {
    body.body->SetEnabled(false);
    body.body->SetEnabled(true);
  }
  WakeOverlapping(body);
}

void Physics2DWorld::Teleport(PhysicsBody& body, Vector2 position, float radians) {
  b2Body* b = body.body;
  b2Vec2 current = b->GetPosition();
  float angle = b->GetAngle();
  body.writtenPosition = position;
  body.writtenAngle = radians;
  if ((Vector2{current.x, current.y} - position).SqrMagnitude() <= 1e-12f && std::fabs(angle - radians) <= 1e-6f) return;
  WakeContacts(body);
  b->SetTransform({position.x, position.y}, radians);
  if (b->GetType() != b2_staticBody) b->SetAwake(true);
  WakeOverlapping(body);
}

void Physics2DWorld::WakeContacts(PhysicsBody& body) {
  for (b2ContactEdge* e = body.body->GetContactList(); e; e = e->next) {
    if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
  }
  if (body.body->GetType() != b2_staticBody && !body.holdAsleep) body.body->SetAwake(true);
}

void Physics2DWorld::WakeOverlapping(PhysicsBody& body) {
  struct Callback final : b2QueryCallback {
    std::vector<b2Body*>& out;
    const b2Body* self;
    explicit Callback(std::vector<b2Body*>& o, const b2Body* s) : out(o), self(s) {}
    bool ReportFixture(b2Fixture* fixture) override {
      b2Body* other = fixture->GetBody();
      if (other != self && other->GetType() != b2_staticBody && !other->IsAwake()) out.push_back(other);
      return true;
    }
  };
  if (!body.body->IsEnabled()) return;
  wakeScratch_.clear();
  Callback callback(wakeScratch_, body.body);
  for (b2Fixture* f = body.body->GetFixtureList(); f; f = f->GetNext()) {
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) world_->QueryAABB(&callback, f->GetAABB(child));
  }
  for (b2Body* other : wakeScratch_) other->SetAwake(true);
}

void Physics2DWorld::SortBodies() {
  std::stable_sort(bodies_.begin(), bodies_.end(), [](const auto& a, const auto& b) {
    return a->depth != b->depth ? a->depth < b->depth : a->serial < b->serial;
  });
  bodiesUnsorted_ = false;
}

// ======================================================================================================
// [SECTION] Colliders
// ======================================================================================================

void Physics2DWorld::AddCollider(Collider2D& collider) {
  assert(!world_->IsLocked());
  collider.world_ = this;
  collider.simulationIndex_ = colliders_.size();
  colliders_.push_back(&collider);
  collider.AttachTo(OwnerFor(collider, nullptr));
}

void Physics2DWorld::RemoveCollider(Collider2D& collider, bool sendExits) {
  assert(!world_->IsLocked());
  std::vector<ContactTracker::Ending> endings;
  contacts_.TakePairsOf(collider, endings);
  collider.AttachTo(nullptr);
  size_t index = collider.simulationIndex_;
  if (index < colliders_.size() && colliders_[index] == &collider) {
    colliders_[index] = colliders_.back();
    colliders_[index]->simulationIndex_ = index;
    colliders_.pop_back();
  }
  collider.world_ = nullptr;
  if (sendExits && settings_.callbacksOnDisable && !endings.empty()) contacts_.DeliverEndings(endings);
}

void Physics2DWorld::TrackOffsetCollider(Collider2D& collider) {
  bool offset = collider.owner_ && collider.owner_->object != collider.gameObject();
  auto it = std::find(offsetColliders_.begin(), offsetColliders_.end(), &collider);
  if (offset && it == offsetColliders_.end()) offsetColliders_.push_back(&collider);
  if (!offset && it != offsetColliders_.end()) offsetColliders_.erase(it);
}

std::uint64_t Physics2DWorld::RelativeVersion(const Collider2D& collider) const {
  if (!collider.owner_) return 0;
  return ChainVersion(collider.transform(), collider.owner_->object->transform());
}

// ======================================================================================================
// [SECTION] Stepping and transform sync
// ======================================================================================================

void Physics2DWorld::Simulate(float seconds) {
  if (!(seconds > 0)) return;
  if (stepping_ || contacts_.Delivering() || world_->IsLocked()) {
    Log::Warning("Physics2D.Simulate cannot be called from a physics callback");
    return;
  }
  stepping_ = true;
  PushTransforms();
  for (auto& body : bodies_) body->holdAsleep = false;
  for (auto& body : bodies_) {
    if (body->rigidbody) {
      body->rigidbody->BeforeStep(seconds);
      b2Vec2 v = body->body->GetLinearVelocity();
      body->velocityBeforeStep = {v.x, v.y};
    }
  }
  world_->Step(seconds, settings_.velocityIterations, settings_.positionIterations);
  for (auto& body : bodies_) {
    if (body->rigidbody) body->rigidbody->AfterStep();
  }
  WriteBack();
  contacts_.Derive(*world_);
  stepping_ = false;
  contacts_.Deliver();
}

void Physics2DWorld::SyncTransforms() {
  if (stepping_ || world_->IsLocked()) return;
  PushTransforms();
}

void Physics2DWorld::MaybeSync() {
  if (settings_.autoSyncTransforms) SyncTransforms();
}

void Physics2DWorld::PushTransforms() {
  if (bodiesUnsorted_) SortBodies();
  // Index loop: a rebuild may create or release holders, which never happens for a body of this list
  // (holders are only released when emptied by a collider moving away).
  for (size_t i = 0; i < bodies_.size(); ++i) {
    PhysicsBody& body = *bodies_[i];
    Transform* t = body.object->transform();
    std::uint64_t version = ChainVersion(t);
    if (version == body.syncedVersion && !body.forceSync) continue;
    body.syncedVersion = version;
    body.forceSync = false;
    Vector3 s = t->LossyScale();
    Vector2 scale{s.x, s.y};
    Vector3 p = t->Position();
    float degrees = t->EulerAngles().z;
    float current = body.body->GetAngle();
    float radians = current + Mathf::DeltaAngle(current * Mathf::Rad2Deg, degrees) * Mathf::Deg2Rad;
    Teleport(body, Xy(p), radians);
    if (!(scale == body.scale)) {
      body.scale = scale;
      for (size_t k = 0; k < body.colliders.size(); ++k) body.colliders[k]->Rebuild();
    }
  }
  for (size_t i = 0; i < offsetColliders_.size(); ++i) {
    Collider2D* c = offsetColliders_[i];
    if (RelativeVersion(*c) != c->relativeVersion_) c->Rebuild();
  }
}

void Physics2DWorld::WriteBack() {
  if (bodiesUnsorted_) SortBodies();
  for (auto& record : bodies_) {
    PhysicsBody& body = *record;
    if (!body.rigidbody) continue;
    b2Body* b = body.body;
    bool moving = b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled();
    if (!moving && !body.poseDirty) continue;
    body.poseDirty = false;
    b2Vec2 p = b->GetPosition();
    float angle = b->GetAngle();
    bool moved = p.x != body.writtenPosition.x || p.y != body.writtenPosition.y;
    bool turned = angle != body.writtenAngle;
    if (!moved && !turned) continue;
    Transform* t = body.object->transform();
    unsigned before = t->Version();
    bool root = t->Parent() == nullptr;
    if (moved) {
      if (root) {
        t->SetLocalPosition({p.x, p.y, t->LocalPosition().z});
      } else {
        t->SetPosition({p.x, p.y, t->Position().z});
      }
    }
    if (turned) {
      Vector3 e = t->LocalEulerAngles();
      float degrees = angle * Mathf::Rad2Deg;
      if (root) {
        t->SetLocalEulerAngles({e.x, e.y, degrees});
      } else {
        t->SetEulerAngles({e.x, e.y, degrees});
      }
    }
    // Our own writes are not moves by code.
    body.syncedVersion += t->Version() - before;
    body.writtenPosition = {p.x, p.y};
    body.writtenAngle = angle;
  }
}

// ======================================================================================================
// [SECTION] Observers
// ======================================================================================================

void Physics2DWorld::OnLayerChanged(GameObject& object) {
  for (const auto& c : object.Components()) {
    auto* collider = dynamic_cast<Collider2D*>(c.get());
    if (collider && collider->InSimulation()) Refilter(*collider);
  }
}

void Physics2DWorld::OnParentChanged(Transform& transform) {
  struct Walker {
    Physics2DWorld& world;
    void operator()(Transform& t) {
      GameObject& go = *t.gameObject();
      PhysicsBody* own = nullptr;
      if (auto* rb = go.GetComponent<Rigidbody2D>(); rb && rb->record_) own = rb->record_;
      if (auto it = world.holders_.find(&go); it != world.holders_.end()) own = own ? own : it->second;
      if (own) {
        own->forceSync = true;
        own->depth = DepthOf(&t);
        world.bodiesUnsorted_ = true;
      }
      for (const auto& c : go.Components()) {
        auto* collider = dynamic_cast<Collider2D*>(c.get());
        if (!collider || !collider->InSimulation()) continue;
        PhysicsBody* owner = world.OwnerFor(*collider, nullptr);
        if (owner != collider->owner_) {
          collider->AttachTo(owner);
        } else if (owner->object != &go) {
          collider->Rebuild();
        }
      }
      for (Transform* child : t.Children()) (*this)(*child);
    }
  } walker{*this};
  walker(transform);
}

// ======================================================================================================
// [SECTION] Queries
// ======================================================================================================

bool Physics2DWorld::Accepts(const Collider2D& collider, const b2Fixture& fixture, const QueryFilter& filter) const {
  if (!((static_cast<unsigned>(filter.layerMask) >> collider.gameObject()->Layer()) & 1u)) return false;
  if (fixture.IsSensor() && !settings_.queriesHitTriggers) return false;
  return true;
}

void Physics2DWorld::QueryAabb(float lowerX, float lowerY, float upperX, float upperY) {
  struct Callback final : b2QueryCallback {
    std::vector<b2Fixture*>& out;
    explicit Callback(std::vector<b2Fixture*>& o) : out(o) {}
    bool ReportFixture(b2Fixture* fixture) override {
      out.push_back(fixture);
      return true;
    }
  };
  fixtureScratch_.clear();
  Callback callback(fixtureScratch_);
  b2AABB box;
  box.lowerBound.Set(lowerX, lowerY);
  box.upperBound.Set(upperX, upperY);
  world_->QueryAABB(&callback, box);
}

void Physics2DWorld::SortCandidates() {
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.z != b.z) return a.z < b.z;
    return a.id > b.id;
  });
  // A compound collider found through several shapes: its first (nearest) entry stays.
  std::vector<Candidate>::iterator out = candidates_.begin();
  for (auto it = candidates_.begin(); it != candidates_.end(); ++it) {
    bool seen = false;
    for (auto prior = candidates_.begin(); prior != out; ++prior) {
      if (prior->collider == it->collider) seen = true;
    }
    if (!seen) *out++ = *it;
  }
  candidates_.erase(out, candidates_.end());
}

void Physics2DWorld::OverlapPointAll(Vector2 point, const QueryFilter& filter, std::vector<Collider2D*>& out) {
  out.clear();
  MaybeSync();
  constexpr float kPad = 1e-4f;
  QueryAabb(point.x - kPad, point.y - kPad, point.x + kPad, point.y + kPad);
  candidates_.clear();
  for (b2Fixture* f : fixtureScratch_) {
    Collider2D* c = ColliderOf(f);
    if (!c || !Accepts(*c, *f, filter) || !f->TestPoint({point.x, point.y})) continue;
    float z = c->transform()->Position().z;
    if (z < filter.minDepth || z > filter.maxDepth) continue;
    candidates_.push_back(Candidate{c, 0, z, c->GetInstanceID(), point, {}});
  }
  SortCandidates();
  for (const Candidate& c : candidates_) out.push_back(c.collider);
}

void Physics2DWorld::OverlapCircleAll(Vector2 point, float radius, const QueryFilter& filter,
                                      std::vector<Collider2D*>& out) {
  out.clear();
  if (!(radius >= 0)) return;
  MaybeSync();
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 1e-6f);
  b2Transform xf({point.x, point.y}, b2Rot(0));
  QueryAabb(point.x - circle.m_radius, point.y - circle.m_radius, point.x + circle.m_radius, point.y + circle.m_radius);
  candidates_.clear();
  for (b2Fixture* f : fixtureScratch_) {
    Collider2D* c = ColliderOf(f);
    if (!c || !Accepts(*c, *f, filter)) continue;
    if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) continue;
    float z = c->transform()->Position().z;
    if (z < filter.minDepth || z > filter.maxDepth) continue;
    candidates_.push_back(Candidate{c, 0, z, c->GetInstanceID(), point, {}});
  }
  SortCandidates();
  for (const Candidate& c : candidates_) out.push_back(c.collider);
}

void Physics2DWorld::OverlapBoxAll(Vector2 point, Vector2 size, float angle, const QueryFilter& filter,
                                   std::vector<Collider2D*>& out) {
  out.clear();
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (hx < 1e-4f || hy < 1e-4f) return;
  MaybeSync();
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  b2Transform xf({point.x, point.y}, b2Rot(angle * Mathf::Deg2Rad));
  b2AABB bounds;
  box.ComputeAABB(&bounds, xf, 0);
  QueryAabb(bounds.lowerBound.x, bounds.lowerBound.y, bounds.upperBound.x, bounds.upperBound.y);
  candidates_.clear();
  for (b2Fixture* f : fixtureScratch_) {
    Collider2D* c = ColliderOf(f);
    if (!c || !Accepts(*c, *f, filter)) continue;
    if (!b2TestOverlap(&box, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) continue;
    float z = c->transform()->Position().z;
    if (z < filter.minDepth || z > filter.maxDepth) continue;
    candidates_.push_back(Candidate{c, 0, z, c->GetInstanceID(), point, {}});
  }
  SortCandidates();
  for (const Candidate& c : candidates_) out.push_back(c.collider);
}

void Physics2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, const QueryFilter& filter,
                                std::vector<RaycastHit2D>& out) {
  out.clear();
  auto hitOf = [](const Candidate& c, float length) {
    RaycastHit2D hit;
    hit.collider = c.collider;
    hit.rigidbody = c.collider->AttachedRigidbody();
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : c.collider->transform();
    hit.point = c.point;
    hit.normal = c.normal;
    hit.distance = c.distance;
    hit.fraction = std::isfinite(length) && length > 0 ? c.distance / length : 0;
    return hit;
  };
  if (direction.SqrMagnitude() < 1e-12f) {
    // A ray with no direction is a point query.
    OverlapPointAll(origin, filter, colliderScratch_);
    for (Collider2D* c : colliderScratch_) {
      Candidate cand{c, 0, 0, 0, origin, {}};
      out.push_back(hitOf(cand, distance));
    }
    return;
  }
  MaybeSync();
  Vector2 dir = direction.Normalized();
  if (!(distance >= 0)) return;
  // An unbounded ray ends past the farthest shape.
  float length = distance;
  if (!std::isfinite(length) || length > 1e4f) {
    float reach = 0;
    for (Collider2D* c : colliders_) {
      for (const auto& record : c->fixtures_) {
        for (int child = 0; child < record.fixture->GetShape()->GetChildCount(); ++child) {
          const b2AABB& box = record.fixture->GetAABB(child);
          float dx = std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
          float dy = std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
          reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
        }
      }
    }
    length = std::min(length, reach + 1);
  }

  // Colliders around the origin first: the point query reuses the candidate list.
  colliderScratch_.clear();
  if (settings_.queriesStartInColliders) OverlapPointAll(origin, filter, colliderScratch_);
  candidates_.clear();
  if (length > 1e-6f) {
    struct Callback final : b2RayCastCallback {
      Physics2DWorld& world;
      const QueryFilter& filter;
      float length;
      explicit Callback(Physics2DWorld& w, const QueryFilter& f, float l) : world(w), filter(f), length(l) {}
      float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        if (!c || !world.Accepts(*c, *fixture, filter)) return -1;
        float z = c->transform()->Position().z;
        if (z < filter.minDepth || z > filter.maxDepth) return -1;
        world.candidates_.push_back(
            Candidate{c, fraction * length, z, c->GetInstanceID(), {point.x, point.y}, {normal.x, normal.y}});
        return 1;  // keep going: every collider along the ray is wanted
      }
    } callback(*this, filter, length);
    Vector2 end = origin + dir * length;
    world_->RayCast(&callback, {origin.x, origin.y}, {end.x, end.y});
  }
  for (Collider2D* c : colliderScratch_) {
    candidates_.push_back(Candidate{c, 0, c->transform()->Position().z, c->GetInstanceID(), origin, -dir});
  }
  SortCandidates();
  for (const Candidate& c : candidates_) out.push_back(hitOf(c, distance));
}

}  // namespace engine
