#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine {

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = factor > 0 ? factor : 1;
  UpdateRootRect();
}

bool Canvas::IsRootCanvas() const {
  for (Transform* t = transform()->Parent(); t; t = t->Parent()) {
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->Enabled()) return false;
  }
  return true;
}

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->Parent(); t; t = t->Parent()) {
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->Enabled()) root = c;
  }
  return root;
}

Camera* Canvas::EventCamera() const {
  const Canvas* root = RootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root->worldCamera_.Get();
    case RenderMode::WorldSpace: return root->worldCamera_ ? root->worldCamera_.Get() : Camera::Main();
  }
  return nullptr;
}

Rect Canvas::PixelRect() const {
  if (Camera* camera = EventCamera(); camera && RootCanvas()->renderMode_ == RenderMode::ScreenSpaceCamera) {
    return camera->PixelRect();
  }
  return Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::UpdateRootRect() {
  if (renderMode_ == RenderMode::WorldSpace || !gameObject()->ActiveInHierarchy() || !IsRootCanvas()) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  float scale = scaleFactor_;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) scale = scaler->ComputeScaleFactor();
  if (scale <= 0) scale = 1;
  if (scale != scaleFactor_) scaleFactor_ = scale;
  Rect pixels = PixelRect();
  Vector2 size{pixels.width / scale, pixels.height / scale};

  Vector3 position{pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, 0};
  float worldScale = scale;
  float rotationZ = 0;
  Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
  if (camera) {
    // Fill the camera's view at the plane distance.
    float halfHeight = camera->Orthographic()
                           ? camera->OrthographicSize()
                           : planeDistance_ * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    worldScale = pixels.height > 0 ? 2 * halfHeight * scale / pixels.height : 1;
    position = camera->transform()->Position() + Vector3{0, 0, planeDistance_};
    rotationZ = camera->transform()->EulerAngles().z;
  }

  if (!(rt->AnchorMin() == Vector2{}) || !(rt->AnchorMax() == Vector2{})) rt->SetAnchors({}, {});
  if (!(rt->Pivot() == Vector2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
  if (!(rt->SizeDelta() == size)) rt->SetSizeDelta(size);
  if (!(rt->LocalScale() == Vector3{worldScale, worldScale, worldScale})) rt->SetLocalScale({worldScale, worldScale, worldScale});
  if (std::fabs(rt->EulerAngles().z - rotationZ) > 1e-4f) rt->SetEulerAngles({0, 0, rotationZ});
  if (!(rt->Position() == position)) rt->SetPosition(position);
}

void Canvas::ForceUpdateCanvases() { UISystem::Get().Refresh(); }

void Canvas::Awake() {
  RectTransform::Ensure(*gameObject());
  // A canvas takes pointer input unless a scene removes or disables its raycaster.
  if ((IsRootCanvas() || overrideSorting_) && !GetComponent<GraphicRaycaster>()) {
    gameObject()->AddComponent<GraphicRaycaster>();
  }
}

void Canvas::OnEnable() {
  UISystem::Get().AddCanvas(this);
  UpdateRootRect();
}

void Canvas::OnDisable() { UISystem::Get().RemoveCanvas(this); }

void Canvas::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_RenderMode", renderMode_);
  visitor.Field("m_SortingOrder", sortingOrder_);
  visitor.Field("m_SortingLayerName", sortingLayerName_);
  visitor.Field("m_OverrideSorting", overrideSorting_);
  visitor.Field("m_Camera", worldCamera_);
  visitor.Field("m_PlaneDistance", planeDistance_);
  visitor.Field("m_ScaleFactor", scaleFactor_);
  visitor.Field("m_ReferencePixelsPerUnit", referencePixelsPerUnit_);
}

TESSEL_REGISTER(Canvas)

}  // namespace engine
