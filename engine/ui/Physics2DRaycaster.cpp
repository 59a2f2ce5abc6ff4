#include "engine/ui/Physics2DRaycaster.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace engine {

PointerPhysics& PointerPhysics::Get() { return World::Current().Service<PointerPhysics>(); }

void PointerPhysics::Run(Vector2 worldPoint, int layerMask, std::vector<GameObject*>& hits) const {
  if (query_) {
    query_(worldPoint, layerMask, hits);
    return;
  }
  for (Collider2D* collider : Physics2D::OverlapPointAll(worldPoint, layerMask)) {
    if (collider) hits.push_back(collider->gameObject());
  }
}

Camera* Physics2DRaycaster::EventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Camera* camera = EventCamera();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  if (!camera->PixelRect().Contains(data.position)) return;
  Vector3 world = camera->ScreenToWorldPoint({data.position.x, data.position.y, camera->NearClipPlane()});
  hits_.clear();
  PointerPhysics::Get().Run({world.x, world.y}, eventMask_ & camera->CullingMask(), hits_);
  int depth = 0;
  for (GameObject* go : hits_) {
    if (!go || !go->ActiveInHierarchy()) continue;
    RaycastResult hit;
    hit.gameObject = go;
    hit.module = this;
    hit.depth = depth--;
    hit.screenPosition = data.position;
    hit.worldPosition = {world.x, world.y, go->transform()->Position().z};
    hit.distance = hit.worldPosition.z - camera->transform()->Position().z;
    if (auto* renderer = go->GetComponent<Renderer>()) {
      hit.sortingLayer = SortingLayer::GetLayerValueFromName(renderer->SortingLayerName());
      hit.sortingOrder = renderer->SortingOrder();
    }
    results.push_back(hit);
  }
}

void Physics2DRaycaster::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_EventMask", eventMask_);
}

TESSEL_REGISTER(Physics2DRaycaster)

}  // namespace engine
