#pragma once
// VideoImage: the promotional video tile of the sibling app. It hides its tile as it is created and stays
// hidden: no video is played. A tap reports the click and opens the sibling app's store page (a setting).

#include "engine/Engine.h"

class VideoImage : public engine::MonoBehaviour {
  TESSEL_COMPONENT(VideoImage, engine::MonoBehaviour)

 public:
  void Awake() override;
  // The tile's button.
  void OnClick();
  void VisitFields(engine::FieldVisitor& visitor) override;

  // The tile's container.
  engine::Ref<engine::GameObject> parent;
};
