/*
 * Forwards object-level queries and messages to the owning GameObject, and reports changes of the
 * enabled flag to the current World. It also defines the root of the component class chain. Tag,
 * message and liveness calls need an attached object, while transform and IsActiveAndEnabled
 * accept a component without one.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

bool Component::IsLive() const { return !IsDestroyPending() && !gameObject_->IsDestroyPending(); }

const ComponentClass& Component::StaticClass() {
  // The null base ends the walks up the class chain, and the null factory makes CanCreate false
  // for this class.
  static const ComponentClass& cls =
      ComponentRegistry::Define("Component", "engine", nullptr, kHookAll, nullptr);
  return cls;
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::Tag() const { return gameObject_->Tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::SendMessage(std::string_view method, MessageArg arg, SendMessageOptions options) const {
  return gameObject_->SendMessage(method, std::move(arg), options);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

void Component::SetEnabledFlag(bool enabled) {
  // Setting the same value again returns here, so the World hears only of real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (World* world = World::CurrentOrNull()) world->OnEnabledChanged(*this);
}

void Behaviour::VisitFields(FieldVisitor& visitor) {
  // Passes the setter along with the value, so that a write made through it reaches SetEnabledFlag
  // and notifies the World.
  visitor.Property("m_Enabled", Enabled(), this, &Behaviour::SetEnabled);
}

TESSEL_REGISTER(Behaviour)

}  // namespace engine
