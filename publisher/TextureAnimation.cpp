/*
 * Start caches the renderer and rewrites the mesh's texture coordinates, then Update works out the
 * offset from the running time; without a renderer it does nothing.
 */
#include "publisher/TextureAnimation.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

void TextureAnimation::Start() {
  _MeshRender.Reset(GetComponent<engine::MeshRenderer>());
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!_MeshRender.Get() || !filter) {
    engine::Log::Warningf("TextureAnimation on {} has no mesh to scroll", gameObject()->Name());
    return;
  }
  engine::Vector3 scale = transform()->LocalScale();
  // One entry per vertex of a four-vertex mesh, opposite corners first. A scale of 3 by 2 puts the
  // far corner at (3, 2).
  filter->GetMesh()->SetUv({{0, 0}, {scale.x, scale.y}, {scale.x, 0}, {0, scale.y}});
}

void TextureAnimation::Update() {
  engine::MeshRenderer* renderer = _MeshRender.Get();
  if (!renderer) return;
  _Timer += engine::Time::DeltaTime();
  renderer->GetMaterial()->SetMainTextureOffset(_Speed * _Timer);
}

void TextureAnimation::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Speed", _Speed);
  visitor.Field("_Timer", _Timer);
  visitor.Field("_MeshRender", _MeshRender);
}

TESSEL_REGISTER(TextureAnimation)
