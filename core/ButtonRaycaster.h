#pragma once
// ButtonRaycaster: forwards the pointer and selection events it receives (down, up, click, enter, exit,
// select, deselect, submit) to every handler of the same kind on the target button's object, with the
// same event data. With no target nothing is forwarded.

#include "engine/Engine.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
}  // namespace engine

namespace tessel::core::ui {

class ButtonRaycaster : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::ISelectHandler,
                        public engine::IDeselectHandler,
                        public engine::ISubmitHandler {
  TESSEL_COMPONENT(ButtonRaycaster, engine::MonoBehaviour)

 public:
  engine::Button* TargetButton() const { return targetButton_.Get(); }
  void SetTargetButton(engine::Button* button);

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnSelect(engine::PointerEventData* data) override;
  void OnDeselect(engine::PointerEventData* data) override;
  void OnSubmit() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  template <class Handler, class F>
  void Forward(F&& call);

  engine::Ref<engine::Button> targetButton_;
};

}  // namespace tessel::core::ui
