#pragma once
// ContactTracker: turns Box2D's touching contacts into the engine's contact callbacks. After each step it
// gathers the pairs of colliders that touch (a pair of compound colliders counts once), keyed by the two
// colliders' instance ids, and compares them with the pairs of the step before: a new pair is an Enter, a
// kept one a Stay (only while a body of the pair is awake), a lost one an Exit. Because the pairs are keyed
// by collider and not by Box2D contact, rebuilding a shape or switching a body type, which remakes Box2D's
// contacts, causes no Exit and Enter.
// A collider that leaves the simulation (disabled, deactivated, destroyed) ends its pairs at once.
// Internal to engine/physics.

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Collision2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class b2World;
class b2Contact;

namespace engine {

class Collider2D;
class Component;
class Rigidbody2D;

class ContactTracker {
 public:
  enum class Phase { Enter, Stay, Exit };

  // The pairs ended by a collider leaving, and who still has to hear of it.
  struct Ending {
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;  // as they were before the collider left
    bool trigger = false;
    bool toA = false, toB = false;
  };

  // After b2World::Step: the new pair set and this step's events (with their contact points copied, so that
  // callbacks may change the world freely).
  void Derive(b2World& world);
  // Calls the callbacks of the events of the last Derive.
  void Deliver();
  bool Delivering() const { return delivering_; }

  // Forgets every pair of `collider` and cancels its pending events; the Exits it still owes go to `out`.
  void TakePairsOf(const Collider2D& collider, std::vector<Ending>& out);
  void DeliverEndings(const std::vector<Ending>& endings);

  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  bool IsTouchingLayers(const Collider2D* collider, int layerMask) const;
  std::size_t PairCount() const { return pairs_.size(); }

 private:
  struct Touch {
    std::uint64_t key;
    std::uint32_t sub;  // fixture and child indices, for a stable order inside a pair
    bool swapped;       // the contact's fixture A belongs to the pair's second collider
    std::uint32_t listIndex;  // place in Box2D's contact list, for reusing the last step's order
    b2Contact* contact;
    Collider2D* a;  // the pair's colliders, a the lower instance id
    Collider2D* b;
  };
  struct Pair {
    std::uint64_t key;
    Collider2D* a;  // the lower instance id
    Collider2D* b;
    bool trigger;
    std::uint32_t firstTouch, touchCount;  // into touches_, valid during Derive only
  };
  struct Event {
    Phase phase;
    std::uint64_t key;
    Collider2D* a;  // nulled when either collider leaves during delivery
    Collider2D* b;
    bool trigger;
    bool deliveredA, deliveredB;
    std::uint32_t firstPoint, pointCount;  // into points_, normals pointing from a to b
    Vector2 velocityA, velocityB;
  };

  static std::uint64_t KeyOf(const Collider2D* a, const Collider2D* b);
  void AddEvent(Phase phase, const Pair& pair, std::vector<Event>& into);
  bool AnyBodyAwake(const Pair& pair) const;
  // Calls one side's callbacks. `negate` turns the stored a-to-b normals toward side a.
  void Send(Phase phase, bool trigger, Collider2D& self, Collider2D& other, Rigidbody2D* selfBody,
            Rigidbody2D* otherBody, const ContactPoint2D* points, std::uint32_t pointCount, bool negate,
            Vector2 relativeVelocity);
  void SendTo(GameObject* receiver, Phase phase, bool trigger, Collider2D& other, Collision2D& collision,
              const Ref<Collider2D>& otherRef, bool collected = false);
  // Puts the awake components of `receiver` with a contact hook in this nesting level's list; false when
  // there are none.
  bool CollectReceivers(const GameObject* receiver);
  // Sorts touches_ by pair and sub-index, reusing the last step's order when the contact list is unchanged.
  void SortTouches();

  std::vector<Pair> pairs_, next_;  // sorted by key
  std::vector<Touch> touches_, touchScratch_;
  std::vector<std::uint32_t> lastOrder_;  // list indices of the last step's touches, in sorted order
  std::vector<Event> events_, enters_, stays_;
  std::vector<ContactPoint2D> points_;
  std::vector<std::vector<Ref<Component>>> receivers_;  // one list per nesting level of callbacks
  std::size_t nesting_ = 0;
  std::size_t cursor_ = 0;
  bool delivering_ = false;
};

}  // namespace engine
