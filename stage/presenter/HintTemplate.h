#pragma once
// HintTemplate: the component on a stage's hint resource template "Hint/Stage{0}" (the stage number):
// the pictures of the stage's hint pages, one a page, at most Hint::MaxPage (3).

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace tessel::app::action::presenter {

class HintTemplate : public engine::MonoBehaviour {
  TESSEL_COMPONENT(HintTemplate, engine::MonoBehaviour)

 public:
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<const engine::Sprite*> Sprite;  // the page pictures, in page order
};

}  // namespace tessel::app::action::presenter
