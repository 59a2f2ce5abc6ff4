#pragma once
// ButtonChildImage: makes the image on its object follow the enabled state of the nearest button above
// it: while the button is not interactable the image shows the disabled alpha, otherwise alpha 1. Without
// a button above, the component removes itself.

#include "core/ActionBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace tessel::core::ui {

class ButtonChildImage : public utility::ActionBase {
  TESSEL_COMPONENT(ButtonChildImage, utility::ActionBase)

 public:
  // Alpha while the button is disabled; below 0, the alpha of the button's disabled colour.
  float DisableAlpha = -1;

  void Awake() override;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  void SetAlpha(float alpha);
  void WatchForDisable();
  void WatchForEnable();
  float DisabledAlpha() const;

  engine::Ref<engine::Button> _Button;
  engine::Ref<engine::Image> _Image;
};

}  // namespace tessel::core::ui
