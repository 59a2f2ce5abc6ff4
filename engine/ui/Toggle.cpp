#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/Trace.h"
#include "engine/ui/Graphic.h"
#include "engine/ObjectPath.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ToggleGroup* group = group_.Get();
  if (group && IsActiveAndEnabled()) {
    // The last one on in a group that forbids switching off stays on.
    if (!on && !group->AnyTogglesOn() && !group->AllowSwitchOff()) {
      isOn_ = true;
      return;
    }
    if (on) group->NotifyToggleOn(this, notify);
  }
  ShowGraphic();
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

bool Toggle::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  bool before = isOn_;
  // The path is taken first: the listeners may destroy the toggle. A group may refuse the change.
  std::string path = Trace::Enabled() ? ObjectPath(*gameObject()) : std::string();
  Ref<Toggle> self(this);
  SetIsOn(!isOn_);
  if (!self) return true;
  if (isOn_ == before) return false;
  if (Trace::Enabled()) Trace::Emit("ui", "toggle " + path + (isOn_ ? " 1" : " 0"));
  return true;
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerButton::Left) Press();
}

void Toggle::OnSubmit() { Press(); }

void Toggle::OnEnable() {
  Super::OnEnable();
  if (ToggleGroup* group = group_.Get()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this, true);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
  Super::OnDisable();
}

void Toggle::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("onValueChanged", onValueChanged_);
  visitor.Field("m_IsOn", isOn_);
  visitor.Field("graphic", graphic_);
  visitor.Field("m_Group", group_);
}

TESSEL_REGISTER(Toggle)

bool ToggleGroup::AnyTogglesOn() const {
  for (const auto& t : toggles_) {
    if (t && t->IsOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& t : toggles_) {
    if (t && t->IsOn()) on.push_back(t.Get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool allow = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (Toggle* t : ActiveToggles()) {
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = allow;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (const auto& t : toggles_) {
    if (t.Get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  std::vector<Ref<Toggle>> others = toggles_;
  for (const auto& t : others) {
    if (!t || t.Get() == toggle || !t->IsOn()) continue;
    // Another is on now, so turning this one off is always allowed.
    if (notify) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_AllowSwitchOff", allowSwitchOff_);
}

TESSEL_REGISTER(ToggleGroup)

}  // namespace engine
