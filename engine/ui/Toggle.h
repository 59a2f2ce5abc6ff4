#pragma once
// Toggle: an on/off selectable. A click (pointer, submit or Press) flips it; its graphic (the check
// mark) shows while it is on; onValueChanged runs with the new value on every change but the silent one.
// In a ToggleGroup, turning one on turns the others off, and the one that is on cannot be clicked off
// unless the group allows switching off. Each flip by a click is traced as `ui toggle <path> <0|1>`.

#include "engine/ui/Selectable.h"
#include "engine/UIEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  TESSEL_COMPONENT(Toggle, Selectable)

 public:
  using ToggleEvent = UIEvent<bool>;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleEvent& onValueChanged() { return onValueChanged_; }
  // The check mark, shown while on.
  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  // A click from code, gated like a pointer click; true when it changed the toggle.
  bool Press();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  ToggleEvent onValueChanged_;
};

class ToggleGroup : public Behaviour {
  TESSEL_COMPONENT(ToggleGroup, Behaviour)

 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
  bool AnyTogglesOn() const;
  // The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  // Called by toggles.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);

  void VisitFields(FieldVisitor& visitor) override;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
