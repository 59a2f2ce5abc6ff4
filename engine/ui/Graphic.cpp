#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  dirty_ = true;
}

Canvas* Graphic::GetCanvas() const {
  for (Transform* t = transform(); t; t = t->Parent()) {
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->Enabled()) return c;
  }
  return nullptr;
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
  tint_ = useAlpha ? target : Color{target.r, target.g, target.b, tint_.a};
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

Color Graphic::DrawnColor() const {
  float groups = CanvasGroup::GroupAlpha(transform());
  return Color{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groups};
}

const VertexHelper& Graphic::GetMesh() {
  // A resized rect needs a new mesh too.
  const RectTransform* rt = GetRectTransform();
  Rect rect = rt ? rt->GetRect() : Rect{};
  if (!dirty_ && rect == builtRect_) return mesh_;
  dirty_ = false;
  builtRect_ = rect;
  ++builds_;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  for (const auto& c : gameObject()->Components()) {
    auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
    if (modifier && c->Enabled()) World::Guard(c.get(), "ModifyMesh", [&] { modifier->ModifyMesh(mesh_); });
  }
  return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Rect r = rt->GetRect();
  UIVertex quad[4] = {
      {{r.x, r.y, 0}, color_, {0, 0}, {}},
      {{r.x, r.YMax(), 0}, color_, {0, 1}, {}},
      {{r.XMax(), r.YMax(), 0}, color_, {1, 1}, {}},
      {{r.XMax(), r.y, 0}, color_, {1, 0}, {}},
  };
  mesh.AddUIVertexQuad(quad);
}

bool Graphic::ContainsScreenPoint(Vector2 screen, const Camera* eventCamera) const {
  const RectTransform* rt = GetRectTransform();
  return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, eventCamera);
}

void Graphic::Awake() { RectTransform::Ensure(*gameObject()); }

void Graphic::OnEnable() { dirty_ = true; }

void Graphic::OnDisable() { dirty_ = true; }

void Graphic::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Color", color_);
  visitor.Field("m_RaycastTarget", raycastTarget_);
  dirty_ = true;
}

TESSEL_REGISTER(Graphic)


}  // namespace engine
