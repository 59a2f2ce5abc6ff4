/*
 * Start rewrites the quad's texture coordinates from its world scale, and Update then shifts the
 * material's texture offset by the time elapsed.
 */
#include "stage/action/UVScrollRepeat.h"

#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace tessel::app::action {

void UVScrollRepeat::Start() {
  renderer_ = GetComponent<engine::MeshRenderer>();
  auto* filter = GetComponent<engine::MeshFilter>();
  engine::Mesh* mesh = filter ? filter->GetMesh() : nullptr;
  // Returning here leaves any renderer that was found in place, so a mesh that cannot be tiled
  // still scrolls.
  if (!renderer_ || !mesh || mesh->VertexCount() != 4) {
    engine::Log::Errorf("UVScrollRepeat on {}: {}", gameObject()->Name(),
                        !renderer_ ? "no mesh renderer" : "no four-vertex quad to tile");
    return;
  }
  const engine::Vector3 scale = transform()->LossyScale();
  // At world scale 3 by 2 the corners become (0, 0), (3, 2), (3, 0) and (0, 2), giving three
  // repeats across and two up.
  mesh->SetUv({{0, 0}, {scale.x, scale.y}, {scale.x, 0}, {0, scale.y}});
}

void UVScrollRepeat::Update() {
  if (!renderer_) return;
  elapsed_ += engine::Time::DeltaTime();
  if (engine::Material* material = renderer_->GetMaterial()) {
    // The offset comes from total time: speed 0.5 after 3 seconds gives 1.5.
    material->SetMainTextureOffset({_Speed.x * elapsed_, _Speed.y * elapsed_});
  }
}

void UVScrollRepeat::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Speed", _Speed);
}

TESSEL_REGISTER(UVScrollRepeat)

}  // namespace tessel::app::action
