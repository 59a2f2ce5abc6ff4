#pragma once
// UVScrollRepeat: tiles a texture over a four-vertex quad once per world unit and scrolls it. On the first
// frame the quad's texture coordinates become (0, 0), (sx, sy), (sx, 0), (0, sy) in vertex order, sx and
// sy being the object's world scale; then every frame the renderer's own material gets the main texture
// offset _Speed x t, t the scaled game time since then (so a pause stops the scroll). The texture must be
// set to repeat. A mesh that is not a four-vertex quad is logged and keeps its coordinates.

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {
class MeshRenderer;
}

namespace tessel::app::action {

class UVScrollRepeat : public engine::MonoBehaviour {
  TESSEL_COMPONENT(UVScrollRepeat, engine::MonoBehaviour)

 public:
  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Vector2 _Speed;  // texture offset per second

 private:
  engine::Ref<engine::MeshRenderer> renderer_;
  float elapsed_ = 0;  // seconds of scaled game time
};

}  // namespace tessel::app::action
