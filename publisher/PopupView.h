#pragma once
// PopupView: the publisher's message popup: a message, an optional close button, and one OK button or an OK
// and a cancel button. It is made from the template "Pelago/PopupView" when shown and destroyed when
// closed; one is live at a time, and a second Show reuses it with the new texts and callback.

#include "engine/Engine.h"

#include <functional>
#include <string_view>

namespace engine {
class Text;
}  // namespace engine

class PopupView : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PopupView, engine::MonoBehaviour)

 public:
  // The live popup; null once closed or destroyed by a scene load.
  static PopupView* instance();

  // Stores the callback (run after OK), makes the popup when none is live, then sets its close button,
  // message, buttons (`yesBtn01` alone, or `yesBtn02` and `cancelBtn02`) and the two-button labels.
  static void Show(std::function<void()> _callback, bool _withCloseButton, std::string_view _descriptionStr,
                   std::string_view _yes02Text, std::string_view _cancel02Text, bool _signleBtn);

  // Button handlers bound in the template. OnClose hides and destroys the popup; OnOK does the same, then
  // runs the stored callback.
  void OnClose();
  void OnOK();

  void Awake() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> yesBtn01;
  engine::Ref<engine::GameObject> yesBtn02;
  engine::Ref<engine::GameObject> cancelBtn02;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> yes02Text;
  engine::Ref<engine::Text> cancel02Text;
};
