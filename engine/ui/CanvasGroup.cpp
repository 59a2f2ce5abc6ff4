#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
// Calls `f` for each enabled group from `at` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const Transform* at, F&& f) {
  for (const Transform* t = at; t; t = t->Parent()) {
    bool stop = false;
    for (const auto& c : t->gameObject()->Components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->Enabled()) continue;
      f(*group);
      stop = stop || group->IgnoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const Transform* at) {
  float alpha = 1;
  ForEachGroup(at, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform* at) {
  bool allows = true;
  ForEachGroup(at, [&](const CanvasGroup& g) { allows = allows && g.interactable_; });
  return allows;
}

bool CanvasGroup::AllowsRaycasts(const Transform* at) {
  bool allows = true;
  ForEachGroup(at, [&](const CanvasGroup& g) { allows = allows && g.blocksRaycasts_; });
  return allows;
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
  if (!gameObject()) return;
  for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

void CanvasGroup::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Alpha", alpha_);
  visitor.Field("m_Interactable", interactable_);
  visitor.Field("m_BlocksRaycasts", blocksRaycasts_);
  visitor.Field("m_IgnoreParentGroups", ignoreParentGroups_);
}

TESSEL_REGISTER(CanvasGroup)

}  // namespace engine
