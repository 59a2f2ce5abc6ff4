#include "engine/physics/ContactTracker.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

namespace {
const char* HookName(ContactTracker::Phase phase, bool trigger) {
  switch (phase) {
    case ContactTracker::Phase::Enter: return trigger ? "OnTriggerEnter2D" : "OnCollisionEnter2D";
    case ContactTracker::Phase::Stay: return trigger ? "OnTriggerStay2D" : "OnCollisionStay2D";
    case ContactTracker::Phase::Exit: return trigger ? "OnTriggerExit2D" : "OnCollisionExit2D";
  }
  return "";
}
}  // namespace

std::uint64_t ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
  auto lo = static_cast<std::uint32_t>(a->GetInstanceID()), hi = static_cast<std::uint32_t>(b->GetInstanceID());
  if (lo > hi) std::swap(lo, hi);
  return (std::uint64_t(lo) << 32) | hi;
}

// ======================================================================================================
// [SECTION] Deriving the pairs of a step
// ======================================================================================================

void ContactTracker::Derive(b2World& world) {
  touchScratch_.clear();
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    const auto* ra = reinterpret_cast<const Collider2D::FixtureRecord*>(c->GetFixtureA()->GetUserData().pointer);
    const auto* rb = reinterpret_cast<const Collider2D::FixtureRecord*>(c->GetFixtureB()->GetUserData().pointer);
    if (!ra || !rb) continue;
    bool swapped = ra->collider->GetInstanceID() > rb->collider->GetInstanceID();
    std::uint32_t subA = (std::uint32_t(ra->index) << 8) | std::uint32_t(c->GetChildIndexA() & 0xff);
    std::uint32_t subB = (std::uint32_t(rb->index) << 8) | std::uint32_t(c->GetChildIndexB() & 0xff);
    std::uint32_t sub = swapped ? (subB << 16) | (subA & 0xffff) : (subA << 16) | (subB & 0xffff);
    Collider2D* a = swapped ? rb->collider : ra->collider;
    Collider2D* b = swapped ? ra->collider : rb->collider;
    touchScratch_.push_back(Touch{KeyOf(a, b), sub, swapped, static_cast<std::uint32_t>(touchScratch_.size()), c, a, b});
  }
  SortTouches();

  next_.clear();
  for (std::uint32_t i = 0; i < touches_.size();) {
    std::uint32_t j = i;
    bool trigger = false;
    while (j < touches_.size() && touches_[j].key == touches_[i].key) {
      b2Contact* c = touches_[j].contact;
      trigger = trigger || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
      ++j;
    }
    next_.push_back(Pair{touches_[i].key, touches_[i].a, touches_[i].b, trigger, i, j - i});
    i = j;
  }

  // Compare with the pairs of the step before: both lists are sorted by key.
  events_.clear();
  enters_.clear();
  stays_.clear();
  points_.clear();
  size_t o = 0, n = 0;
  while (o < pairs_.size() || n < next_.size()) {
    if (n == next_.size() || (o < pairs_.size() && pairs_[o].key < next_[n].key)) {
      AddEvent(Phase::Exit, pairs_[o++], events_);
    } else if (o == pairs_.size() || next_[n].key < pairs_[o].key) {
      AddEvent(Phase::Enter, next_[n++], enters_);
    } else if (pairs_[o].trigger != next_[n].trigger) {
      // A collider became a trigger or stopped being one: the old kind of contact ends, the new begins.
      AddEvent(Phase::Exit, pairs_[o++], events_);
      AddEvent(Phase::Enter, next_[n++], enters_);
    } else {
      // A pair at rest, with no body of it awake (a static body never is), gets no stays until one wakes.
      if (AnyBodyAwake(next_[n])) AddEvent(Phase::Stay, next_[n], stays_);
      ++n;
      ++o;
    }
  }
  if (events_.empty() && enters_.empty()) {
    events_.swap(stays_);  // the usual step: nothing begins or ends
  } else {
    events_.insert(events_.end(), enters_.begin(), enters_.end());
    events_.insert(events_.end(), stays_.begin(), stays_.end());
  }
  pairs_.swap(next_);
}

void ContactTracker::SortTouches() {
  auto less = [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.sub < y.sub; };
  touches_.clear();
  // Box2D keeps its contact list in a stable order, so while the same contacts touch, the last step's
  // order sorts them again; the check below falls back to a full sort whenever it does not.
  if (lastOrder_.size() == touchScratch_.size()) {
    for (std::uint32_t index : lastOrder_) touches_.push_back(touchScratch_[index]);
    if (std::is_sorted(touches_.begin(), touches_.end(), less)) return;
  }
  touches_.swap(touchScratch_);
  std::sort(touches_.begin(), touches_.end(), less);
  lastOrder_.clear();
  for (const Touch& t : touches_) lastOrder_.push_back(t.listIndex);
}

bool ContactTracker::AnyBodyAwake(const Pair& pair) const {
  for (std::uint32_t t = pair.firstTouch; t < pair.firstTouch + pair.touchCount; ++t) {
    const b2Contact* c = touches_[t].contact;
    if (c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake()) return true;
  }
  return false;
}

void ContactTracker::AddEvent(Phase phase, const Pair& pair, std::vector<Event>& into) {
  Event e{phase, pair.key, pair.a, pair.b, pair.trigger, false, false, 0, 0, {}, {}};
  e.velocityA = pair.a->owner_ ? pair.a->owner_->velocityBeforeStep : Vector2{};
  e.velocityB = pair.b->owner_ ? pair.b->owner_->velocityBeforeStep : Vector2{};
  if (phase != Phase::Exit && !pair.trigger) {
    e.firstPoint = static_cast<std::uint32_t>(points_.size());
    for (std::uint32_t t = pair.firstTouch; t < pair.firstTouch + pair.touchCount; ++t) {
      b2Contact* c = touches_[t].contact;
      const b2Manifold* m = c->GetManifold();
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      Vector2 normal{wm.normal.x, wm.normal.y};
      if (touches_[t].swapped) normal = -normal;
      for (int k = 0; k < m->pointCount && e.pointCount < Collision2D::kMaxContacts; ++k) {
        points_.push_back(ContactPoint2D{{wm.points[k].x, wm.points[k].y}, normal, wm.separations[k],
                                         m->points[k].normalImpulse, m->points[k].tangentImpulse});
        ++e.pointCount;
      }
    }
  }
  into.push_back(e);
}

// ======================================================================================================
// [SECTION] Delivery
// ======================================================================================================

void ContactTracker::Deliver() {
  delivering_ = true;
  for (cursor_ = 0; cursor_ < events_.size(); ++cursor_) {
    // events_ never grows during delivery; a collider that leaves only nulls its entries.
    Event& e = events_[cursor_];
    if (!e.a) continue;
    Send(e.phase, e.trigger, *e.a, *e.b, e.a->AttachedRigidbody(), e.b->AttachedRigidbody(), points_.data() + e.firstPoint,
         e.pointCount, true, e.velocityB - e.velocityA);
    e.deliveredA = true;
    if (!e.a) continue;
    Send(e.phase, e.trigger, *e.b, *e.a, e.b->AttachedRigidbody(), e.a->AttachedRigidbody(), points_.data() + e.firstPoint,
         e.pointCount, false, e.velocityA - e.velocityB);
    e.deliveredB = true;
  }
  events_.clear();
  cursor_ = 0;
  delivering_ = false;
}

namespace {
// Whether any awake component of the object has a contact hook; most objects (floor tiles) have none, and
// skipping them keeps the delivery cheap.
bool Listens(const GameObject* object) {
  if (!object || !object->ActiveInHierarchy()) return false;
  for (const auto& c : object->Components()) {
    if ((c->GetClass().Hooks() & kHookContacts) && c->HasAwoken()) return true;
  }
  return false;
}
}  // namespace

void ContactTracker::Send(Phase phase, bool trigger, Collider2D& self, Collider2D& other, Rigidbody2D* selfBody,
                          Rigidbody2D* otherBody, const ContactPoint2D* points, std::uint32_t pointCount, bool negate,
                          Vector2 relativeVelocity) {
  GameObject* colliderObject = self.gameObject();
  GameObject* bodyObject = selfBody ? selfBody->gameObject() : nullptr;
  if (bodyObject == colliderObject) bodyObject = nullptr;
  // The collider object's receivers are gathered here, once; no game code runs before they hear of it.
  bool toCollider = CollectReceivers(colliderObject);
  bool toBody = Listens(bodyObject);
  if (!toCollider && !toBody) return;

  Ref<Collider2D> otherRef(&other);
  Collision2D collision;
  if (!trigger) {
    collision.collider_ = otherRef;
    collision.otherCollider_.Reset(&self);
    collision.rigidbody_.Reset(otherBody);
    collision.otherRigidbody_.Reset(selfBody);
    collision.relativeVelocity_ = relativeVelocity;
    collision.contactCount_ = static_cast<int>(pointCount);
    for (std::uint32_t i = 0; i < pointCount; ++i) {
      collision.contacts_[i] = points[i];
      if (negate) collision.contacts_[i].normal = -points[i].normal;
    }
  }
  Ref<GameObject> bodyRef(bodyObject);
  if (toCollider) SendTo(colliderObject, phase, trigger, other, collision, otherRef, true);
  // The collider's handlers may have removed the body or the other collider.
  if (toBody && bodyRef && otherRef) SendTo(bodyObject, phase, trigger, other, collision, otherRef);
}

bool ContactTracker::CollectReceivers(const GameObject* receiver) {
  if (receivers_.size() <= nesting_) receivers_.resize(nesting_ + 1);
  std::vector<Ref<Component>>& list = receivers_[nesting_];
  list.clear();
  if (!receiver || !receiver->ActiveInHierarchy()) return false;
  for (const auto& c : receiver->Components()) {
    if ((c->GetClass().Hooks() & kHookContacts) && c->HasAwoken()) list.emplace_back(c.get());
  }
  return !list.empty();
}

void ContactTracker::SendTo(GameObject* receiver, Phase phase, bool trigger, Collider2D& other, Collision2D& collision,
                            const Ref<Collider2D>& otherRef, bool collected) {
  if (!receiver || !receiver->ActiveInHierarchy()) return;
  if (!collected) CollectReceivers(receiver);
  ++nesting_;
  Ref<GameObject> receiverRef(receiver);
  const char* hook = HookName(phase, trigger);
  // Re-fetched by index: a nested callback may grow receivers_ and move this level's list.
  for (size_t i = 0; i < receivers_[nesting_ - 1].size(); ++i) {
    Component* c = receivers_[nesting_ - 1][i].Get();
    if (!c) continue;
    if (!otherRef || !receiverRef || !receiver->ActiveInHierarchy()) break;
    World::Guard(c, hook, [&] {
      if (trigger) {
        switch (phase) {
          case Phase::Enter: c->OnTriggerEnter2D(other); break;
          case Phase::Stay: c->OnTriggerStay2D(other); break;
          case Phase::Exit: c->OnTriggerExit2D(other); break;
        }
      } else {
        switch (phase) {
          case Phase::Enter: c->OnCollisionEnter2D(collision); break;
          case Phase::Stay: c->OnCollisionStay2D(collision); break;
          case Phase::Exit: c->OnCollisionExit2D(collision); break;
        }
      }
    });
  }
  --nesting_;
  receivers_[nesting_].clear();
}

// ======================================================================================================
// [SECTION] Colliders leaving the simulation
// ======================================================================================================

void ContactTracker::TakePairsOf(const Collider2D& collider, std::vector<Ending>& out) {
  auto ending = [&](Collider2D* a, Collider2D* b, bool trigger, bool toA, bool toB) {
    if (!toA && !toB) return;
    Ending end;
    end.a.Reset(a);
    end.b.Reset(b);
    end.bodyA.Reset(a->AttachedRigidbody());
    end.bodyB.Reset(b->AttachedRigidbody());
    end.trigger = trigger;
    end.toA = toA;
    end.toB = toB;
    out.push_back(std::move(end));
  };
  // Events of the step being delivered that have not been (fully) delivered yet. A pair whose Enter has not
  // reached a side yet owes that side nothing.
  std::vector<std::uint64_t> handled;
  if (delivering_) {
    for (std::size_t i = cursor_; i < events_.size(); ++i) {
      Event& e = events_[i];
      if (!e.a || (e.a != &collider && e.b != &collider)) continue;
      switch (e.phase) {
        case Phase::Enter: ending(e.a, e.b, e.trigger, e.deliveredA, e.deliveredB); break;
        case Phase::Stay: ending(e.a, e.b, e.trigger, true, true); break;
        case Phase::Exit: ending(e.a, e.b, e.trigger, !e.deliveredA, !e.deliveredB); break;
      }
      if (e.phase != Phase::Exit) handled.push_back(e.key);
      e.a = e.b = nullptr;
    }
  }
  for (const Pair& p : pairs_) {
    if (p.a != &collider && p.b != &collider) continue;
    if (std::find(handled.begin(), handled.end(), p.key) != handled.end()) continue;
    ending(p.a, p.b, p.trigger, true, true);
  }
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void ContactTracker::DeliverEndings(const std::vector<Ending>& endings) {
  for (const Ending& end : endings) {
    if (end.toA && end.a && end.b) {
      Send(Phase::Exit, end.trigger, *end.a, *end.b, end.bodyA.Get(), end.bodyB.Get(), nullptr, 0, false, {});
    }
    if (end.toB && end.a && end.b) {
      Send(Phase::Exit, end.trigger, *end.b, *end.a, end.bodyB.Get(), end.bodyA.Get(), nullptr, 0, false, {});
    }
  }
}

// ======================================================================================================
// [SECTION] Contact state queries
// ======================================================================================================

bool ContactTracker::IsTouching(const Collider2D* a, const Collider2D* b) const {
  if (!a || !b || a == b) return false;
  std::uint64_t key = KeyOf(a, b);
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
  return it != pairs_.end() && it->key == key;
}

bool ContactTracker::IsTouchingLayers(const Collider2D* collider, int layerMask) const {
  if (!collider) return false;
  for (const Pair& p : pairs_) {
    const Collider2D* other = p.a == collider ? p.b : p.b == collider ? p.a : nullptr;
    if (other && (static_cast<unsigned>(layerMask) >> other->gameObject()->Layer()) & 1u) return true;
  }
  return false;
}

}  // namespace engine
