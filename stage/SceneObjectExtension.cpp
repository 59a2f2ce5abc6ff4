/*
 * Delivers an event by activating an object and calling its receivers, falling back to its direct
 * children. Receivers may send further events from inside OnReceive, so sends nest; a shared depth
 * counter bounds that. The list overload goes through the single-target one, so the same limit
 * holds there.
 */
#include "stage/SceneObjectExtension.h"

#include "core/Tag.h"
#include "engine/ui/ExecuteEvents.h"
#include "stage/IReceiveMessage.h"

#include <cmath>
#include <string>

namespace tessel::app::action {
namespace {

engine::PerWorld<int> gDepth;  // nesting of SendEvent; back at 0 between calls

// The result tells SendEvent whether the object had a receiver, which decides about the children.
bool ExecuteOn(engine::GameObject* object) {
  return engine::ExecuteEvents::ExecuteListed<IReceiveMessage>(object, [](IReceiveMessage& r) { r.OnReceive(); });
}

}  // namespace

void SceneObjectExtension::SendEvent(engine::GameObject* target) {
  if (!engine::IsAlive(target)) return;
  if (*gDepth >= kMaxDepth) {
    engine::Log::Error("SendEvent: events nested deeper than " + std::to_string(kMaxDepth) + " at \"" +
                       target->Name() + "\"; dropped");
    return;
  }
  // The destructor lowers the count on every way out, including an exception.
  struct Nest {
    Nest() { ++*gDepth; }
    ~Nest() { --*gDepth; }
  } nest;
  // Activation and receivers run other code that may destroy the target; this reference then tests
  // false, and the raw pointer is not used again.
  engine::Ref<engine::GameObject> alive(target);
  target->SetActive(true);
  if (!alive || ExecuteOn(target)) return;
  engine::Transform* parent = target->transform();
  for (int i = 0; alive && i < parent->ChildCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->gameObject();
    child->SetActive(true);
    ExecuteOn(child);
  }
}

void SceneObjectExtension::SendEvent(const std::vector<engine::Ref<engine::GameObject>>& targets) {
  // A receiver may change the sender's list; the walk keeps the list it began with.
  std::vector<engine::Ref<engine::GameObject>> listed = targets;
  for (const auto& target : listed) SendEvent(target.Get());
}

bool SceneObjectExtension::IsPlayerDistance(engine::GameObject* target, float distance) {
  engine::GameObject* player = engine::GameObject::FindWithTag(Tag::Player);
  if (!player || !target) return false;
  engine::Vector3 a = target->transform()->Position();
  engine::Vector3 b = player->transform()->Position();
  // The bound is inclusive: offsets of 3 and 4 pass for a distance of 5.
  return std::hypot(a.x - b.x, a.y - b.y) <= distance;
}

}  // namespace tessel::app::action
