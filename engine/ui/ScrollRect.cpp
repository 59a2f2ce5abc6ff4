#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

RectTransform* ScrollRect::Viewport() const {
  if (viewport_) return viewport_.Get();
  return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  RectTransform* view = Viewport();
  if (!view) return {};
  Rect r = view->GetRect();
  return {{r.x, r.y}, {r.XMax(), r.YMax()}};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  RectTransform* view = Viewport();
  RectTransform* content = content_.Get();
  if (!view || !content) return {};
  Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vector3 corner : content->GetWorldCorners()) {
    Vector3 p = view->InverseTransformPoint(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
  Box view = ViewBounds();
  Box content = ContentBounds();
  content.min += delta;
  content.max += delta;
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    bool on = axis == 0 ? horizontal_ : vertical_;
    if (!on) continue;
    float vmin = axis == 0 ? view.min.x : view.min.y, vmax = axis == 0 ? view.max.x : view.max.y;
    float cmin = axis == 0 ? content.min.x : content.min.y, cmax = axis == 0 ? content.max.x : content.max.y;
    float o = 0;
    if (cmax - cmin < vmax - vmin) {
      // Smaller content sticks to the top (vertical) or left (horizontal) edge.
      o = axis == 0 ? vmin - cmin : vmax - cmax;
    } else if (cmin > vmin) {
      o = vmin - cmin;
    } else if (cmax < vmax) {
      o = vmax - cmax;
    }
    (axis == 0 ? offset.x : offset.y) = o;
  }
  return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  Box view = ViewBounds();
  Box content = ContentBounds();
  float vmin = axis == 0 ? view.min.x : view.min.y, vmax = axis == 0 ? view.max.x : view.max.y;
  float cmin = axis == 0 ? content.min.x : content.min.y, cmax = axis == 0 ? content.max.x : content.max.y;
  float room = (cmax - cmin) - (vmax - vmin);
  if (room <= 0) return vmin > cmin ? 1.0f : 0.0f;
  return (vmin - cmin) / room;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Box view = ViewBounds();
  Box bounds = ContentBounds();
  float vmin = axis == 0 ? view.min.x : view.min.y, vmax = axis == 0 ? view.max.x : view.max.y;
  float cmin = axis == 0 ? bounds.min.x : bounds.min.y, cmax = axis == 0 ? bounds.max.x : bounds.max.y;
  float room = (cmax - cmin) - (vmax - vmin);
  float wantedMin = vmin - value * room;
  float delta = wantedMin - cmin;
  if (std::fabs(delta) < 1e-4f) return;
  Vector2 anchored = content->AnchoredPosition();
  (axis == 0 ? anchored.x : anchored.y) += delta;
  MoveContentTo(anchored);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedOnAxis(p.x, 0);
  SetNormalizedOnAxis(p.y, 1);
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 current = content->AnchoredPosition();
  if (!horizontal_) anchored.x = current.x;
  if (!vertical_) anchored.y = current.y;
  if (anchored == current) return;
  content->SetAnchoredPosition(anchored);
  onValueChanged_.Invoke(NormalizedPosition());
}

bool ScrollRect::LocalPoint(const PointerEventData& data, Vector2& local) const {
  RectTransform* view = Viewport();
  if (!view) return false;
  Canvas* canvas = GetComponentInParent<Canvas>();
  Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, camera, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button == PointerButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !content_) return;
  if (!LocalPoint(data, pointerStart_)) return;
  contentStart_ = content_->AnchoredPosition();
  lastPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerButton::Left || !IsActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!LocalPoint(data, local)) return;
  Vector2 position = contentStart_ + (local - pointerStart_);
  if (movementType_ == MovementType::Clamped) {
    Vector2 offset = Offset(position - content_->AnchoredPosition());
    position += offset;
  } else if (movementType_ == MovementType::Elastic) {
    // Pulled past the edge, the content follows at a fraction of the pointer, as a rubber band.
    Vector2 offset = Offset(position - content_->AnchoredPosition());
    Rect view = Viewport()->GetRect();
    auto rubber = [](float over, float size) {
      return size > 0 ? (1 - 1 / (std::fabs(over) * 0.55f / size + 1)) * size * Mathf::Sign(over) : 0;
    };
    if (offset.x != 0) position.x = position.x + offset.x - rubber(offset.x, view.width);
    if (offset.y != 0) position.y = position.y + offset.y - rubber(offset.y, view.height);
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  float dt = Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  Vector2 position = content->AnchoredPosition();
  if (dragging_) {
    if (inertia_) velocity_ = (position - lastPosition_) / dt;
    lastPosition_ = position;
    return;
  }
  Vector2 offset = Offset({});
  bool moved = false;
  for (int axis = 0; axis < 2; ++axis) {
    float& v = axis == 0 ? velocity_.x : velocity_.y;
    float& p = axis == 0 ? position.x : position.y;
    float o = axis == 0 ? offset.x : offset.y;
    if (movementType_ == MovementType::Elastic && o != 0) {
      // Spring back: close the gap over the elasticity time.
      float step = elasticity_ > 0 ? std::min(1.0f, dt / elasticity_) : 1.0f;
      p += o * step;
      v = 0;
      moved = true;
    } else if (inertia_ && v != 0) {
      v *= std::pow(decelerationRate_, dt);
      if (std::fabs(v) < 1) v = 0;
      p += v * dt;
      moved = true;
    } else {
      v = 0;
    }
  }
  if (movementType_ == MovementType::Clamped) {
    Vector2 clamp = Offset(position - content->AnchoredPosition());
    if (clamp.x != 0) velocity_.x = 0;
    if (clamp.y != 0) velocity_.y = 0;
    position += clamp;
  }
  if (moved) MoveContentTo(position);
  lastPosition_ = content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_OnValueChanged", onValueChanged_);
  visitor.Field("m_Content", content_);
  visitor.Field("m_Viewport", viewport_);
  visitor.Field("m_Horizontal", horizontal_);
  visitor.Field("m_Vertical", vertical_);
  visitor.Field("m_MovementType", movementType_);
  visitor.Field("m_Elasticity", elasticity_);
  visitor.Field("m_Inertia", inertia_);
  visitor.Field("m_DecelerationRate", decelerationRate_);
}

TESSEL_REGISTER(ScrollRect)

}  // namespace engine
