#pragma once
// TextureAnimation: a scrolling texture. On its first frame it stretches the mesh's texture coordinates over
// the object's local scale, so the texture repeats with the object's size; then it moves the material's
// main-texture offset by _Speed each second of game time.

#include "engine/Engine.h"

namespace engine {
class MeshRenderer;
}

class TextureAnimation : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TextureAnimation, engine::MonoBehaviour)

 public:
  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // Texture units per second.
  engine::Vector2 _Speed;
  // Game seconds since the first frame.
  float _Timer = 0;
  // Found on the first frame.
  engine::Ref<engine::MeshRenderer> _MeshRender;
};
