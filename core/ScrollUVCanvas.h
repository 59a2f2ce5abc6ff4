#pragma once
// ScrollUVCanvas: tiles its raw image one texel per canvas unit and scrolls it endlessly, in game time.

#include "engine/Math.h"
#include "engine/MonoBehaviour.h"

namespace tessel::utility {

class ScrollUVCanvas : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ScrollUVCanvas, engine::MonoBehaviour)

 public:
  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Vector2 _Speed;  // UV offsets per second

 private:
  engine::Rect uv_;
};

}  // namespace tessel::utility
