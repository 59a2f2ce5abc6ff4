#pragma once
// PopupBg: one shared dimmer behind whichever popup of its group is on top. It sits on an object named
// "PopupBg" (or on the parent of one) whose child "Root", active at scene start, holds the dimmer image.
// Its group is fixed on its first frame: the popups on its own object and below, or, when there are none,
// on its parent and below. Each frame it shows "Root" exactly when a popup of the group that wants the
// dimmer is open, and moves itself to just beneath the top-most such popup; under a popup that wants no
// mask it keeps an invisible 1/255 alpha that still catches touches.

#include "engine/Engine.h"

#include <vector>

namespace engine {
class Image;
}  // namespace engine

namespace tessel::core::ui {

class UIBase;

class PopupBg : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PopupBg, engine::MonoBehaviour)

 public:
  // The alpha under a popup whose IsBgMask is false.
  static constexpr float kBlockerAlpha = 1.0f / 255.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> named_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Image> image_;
  float maskAlpha_ = 1;  // the image's alpha as set in the editor
  std::vector<engine::Ref<UIBase>> popups_;
  bool started_ = false;
};

}  // namespace tessel::core::ui
