#pragma once
// ButtonChildText: makes the label on its object follow an enabled state: the interactable flag of
// `_CanvasGroup` when one is set, else that of the nearest button above. While disabled the text shows the
// alpha of the button's disabled colour and its outline is off; enabled again, alpha 1 and the outline
// on. With neither a button above nor a canvas group, the component removes itself on its first frame.

#include "core/ActionBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Outline;
class Text;
}  // namespace engine

namespace tessel::core::ui {

class ButtonChildText : public utility::ActionBase {
  TESSEL_COMPONENT(ButtonChildText, utility::ActionBase)

 public:
  // Optional; its interactable flag replaces the button's.
  engine::Ref<engine::CanvasGroup> _CanvasGroup;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  bool IsInteractable() const;
  void ShowEnabled(bool enabled);
  void WatchForDisable();
  void WatchForEnable();

  engine::Ref<engine::Button> _Button;
  engine::Ref<engine::Text> _Text;
  engine::Ref<engine::Outline> _Outline;
};

}  // namespace tessel::core::ui
