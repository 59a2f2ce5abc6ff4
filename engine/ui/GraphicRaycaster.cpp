#include "engine/ui/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::EventCamera() const {
  Canvas* canvas = GetCanvas();
  return canvas ? canvas->EventCamera() : nullptr;
}

bool GraphicRaycaster::IsOverlay() const {
  Canvas* canvas = GetCanvas();
  if (!canvas) return false;
  Canvas* root = canvas->RootCanvas();
  // A camera canvas without its camera is drawn as an overlay.
  return root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
         (root->GetRenderMode() == RenderMode::ScreenSpaceCamera && !root->WorldCamera());
}

void GraphicRaycaster::Collect(Transform* at, Canvas* own, const PointerEventData& data, int& order,
                               std::vector<RaycastResult>& results) {
  GameObject* go = at->gameObject();
  if (!go->ActiveInHierarchy()) return;
  if (Canvas* nested = go->GetComponent<Canvas>(); nested && nested != own && nested->Enabled() &&
                                                   nested->OverrideSorting()) {
    return;  // sorted and hit by its own raycaster
  }
  if (Graphic* g = go->GetComponent<Graphic>()) {
    int depth = order++;
    if (g->Enabled() && g->RaycastTarget() && CanvasGroup::AllowsRaycasts(at)) {
      Camera* camera = EventCamera();
      if (g->ContainsScreenPoint(data.position, IsOverlay() ? nullptr : camera)) {
        RaycastResult hit;
        hit.gameObject = go;
        hit.module = this;
        hit.depth = depth;
        hit.screenPosition = data.position;
        if (auto* rt = g->GetRectTransform()) {
          RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, data.position,
                                                                   IsOverlay() ? nullptr : camera, hit.worldPosition);
          if (camera && !IsOverlay()) hit.distance = hit.worldPosition.z - camera->transform()->Position().z;
        }
        hit.sortingLayer = SortingLayer::GetLayerValueFromName(own->SortingLayerName());
        hit.sortingOrder = own->SortingOrder();
        results.push_back(hit);
      }
    }
  }
  for (Transform* child : at->Children()) Collect(child, own, data, order, results);
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->Enabled()) return;
  // A nested canvas that sorts with its root is hit by the root's raycaster.
  if (!canvas->IsRootCanvas() && !canvas->OverrideSorting()) return;
  // A world or camera canvas needs a camera to see the point.
  if (!IsOverlay() && !EventCamera()) return;
  scratch_.clear();
  int order = 0;
  Collect(transform(), canvas, data, order, scratch_);
  std::sort(scratch_.begin(), scratch_.end(),
                   [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  results.insert(results.end(), scratch_.begin(), scratch_.end());
}

void GraphicRaycaster::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_IgnoreReversedGraphics", ignoreReversed_);
}

TESSEL_REGISTER(GraphicRaycaster)

}  // namespace engine
