#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* RectTransform::CreateObject(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  return go->AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
  const auto* parent = dynamic_cast<const RectTransform*>(Parent());
  return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
  Rect pr = ParentRect();
  Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
  return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::ApplyPosition() {
  Vector2 ref = AnchorReference();
  Vector3 current = LocalPosition();
  Vector3 wanted{ref.x + anchored_.x, ref.y + anchored_.y, current.z};
  if (wanted.x == current.x && wanted.y == current.y) return;
  applying_ = true;
  SetLocalPosition(wanted);
  applying_ = false;
}

void RectTransform::ReadPosition() {
  Vector2 ref = AnchorReference();
  Vector3 local = LocalPosition();
  anchored_ = {local.x - ref.x, local.y - ref.y};
}

void RectTransform::UpdateRect(bool force) {
  Rect r = GetRect();
  Vector2 size{r.width, r.height};
  if (!force && size.x == lastSize_.x && size.y == lastSize_.y) return;
  lastSize_ = size;
  for (Transform* child : Children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) {
      rt->ApplyPosition();
      rt->UpdateRect();
    }
  }
}

void RectTransform::OnTransformChanged() {
  if (applying_) return;
  ReadPosition();
  // A new parent can change a stretched rect's size.
  UpdateRect();
}

void RectTransform::TakeOver(Transform& other) {
  Transform::TakeOver(other);
  if (auto* rt = dynamic_cast<RectTransform*>(&other)) {
    anchorMin_ = rt->anchorMin_;
    anchorMax_ = rt->anchorMax_;
    sizeDelta_ = rt->sizeDelta_;
    pivot_ = rt->pivot_;
  }
  ReadPosition();
  Rect r = GetRect();
  lastSize_ = {r.width, r.height};
  // Children keep their anchored positions, now measured in this rect (UI built under an object before
  // it became a canvas lands where it was anchored).
  for (Transform* child : Children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) {
      rt->ApplyPosition();
      rt->UpdateRect();
    }
  }
}

RectTransform* RectTransform::Ensure(GameObject& object) {
  if (auto* rt = dynamic_cast<RectTransform*>(object.transform())) return rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::OnEnable() {
  ApplyPosition();
  UpdateRect();
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }

void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyPosition();
  UpdateRect();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchored_ = position;
  ApplyPosition();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  anchored_ = {position.x, position.y};
  Vector3 local = LocalPosition();
  if (local.z != position.z) {
    applying_ = true;
    SetLocalPosition({local.x, local.y, position.z});
    applying_ = false;
  }
  ApplyPosition();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  sizeDelta_ = size;
  UpdateRect();
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  ApplyPosition();
  UpdateRect(true);
}

Vector2 RectTransform::OffsetMin() const {
  return {anchored_.x - sizeDelta_.x * pivot_.x, anchored_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
  return {anchored_.x + sizeDelta_.x * (1 - pivot_.x), anchored_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
  Vector2 offset = value - OffsetMin();
  sizeDelta_ -= offset;
  anchored_ += Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
  ApplyPosition();
  UpdateRect();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 offset = value - OffsetMax();
  sizeDelta_ += offset;
  anchored_ += Vector2{offset.x * pivot_.x, offset.y * pivot_.y};
  ApplyPosition();
  UpdateRect();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0}, Vector3{r.XMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = axis == Axis::Horizontal ? 0 : 1;
  Rect pr = ParentRect();
  float parentSize = i == 0 ? pr.width : pr.height;
  At(sizeDelta_, i) = size - parentSize * (At(anchorMax_, i) - At(anchorMin_, i));
  UpdateRect();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  At(anchorMin_, axis) = anchor;
  At(anchorMax_, axis) = anchor;
  At(sizeDelta_, axis) = size;
  float pivot = At(pivot_, axis);
  At(anchored_, axis) = end ? -inset - size * (1 - pivot) : inset + size * pivot;
  ApplyPosition();
  UpdateRect();
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  Vector2 minBefore = anchorMin_, maxBefore = anchorMax_, posBefore = anchored_, sizeBefore = sizeDelta_,
          pivotBefore = pivot_;
  visitor.Field("m_AnchorMin", anchorMin_);
  visitor.Field("m_AnchorMax", anchorMax_);
  visitor.Field("m_AnchoredPosition", anchored_);
  visitor.Field("m_SizeDelta", sizeDelta_);
  visitor.Field("m_Pivot", pivot_);
  bool changed = !(minBefore == anchorMin_ && maxBefore == anchorMax_ && posBefore == anchored_ &&
                   sizeBefore == sizeDelta_ && pivotBefore == pivot_);
  if (changed) {
    ApplyPosition();
    UpdateRect(true);
  }
}

TESSEL_REGISTER(RectTransform)

}  // namespace engine
