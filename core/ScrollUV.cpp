#include "core/ScrollUV.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace tessel::utility {
namespace {

float Wrap01(float x) {
  float w = x - std::floor(x);
  return w >= 1.0f ? 0.0f : w;  // -1e-9 - floor gives 1 in float
}

}  // namespace

engine::Vector2 ScrollUV::Wrap(engine::Vector2 v) { return {Wrap01(v.x), Wrap01(v.y)}; }

void ScrollUV::Update() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
  if (!material) return;
  const float dt = engine::Time::DeltaTime();
  engine::Vector2 offset = material->GetTextureOffset(MaterialName);
  offset = Wrap({offset.x + _Speed.x * dt, offset.y + _Speed.y * dt});
  material->SetTextureOffset(MaterialName, offset);
}

void ScrollUV::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Speed", _Speed);
}

TESSEL_REGISTER(ScrollUV, {})

}  // namespace tessel::utility
