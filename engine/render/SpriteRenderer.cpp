#include "engine/render/SpriteRenderer.h"

#include "engine/Transform.h"

namespace engine {

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  // Switching to a sized mode starts from what is drawn now.
  if (mode != SpriteDrawMode::Simple && !sizeSet_ && sprite_) SetSize(sprite_->Size());
  drawMode_ = mode;
}

Vector2 SpriteRenderer::Size() const {
  if (sizeSet_) return size_;
  return sprite_ ? sprite_->Size() : Vector2{};
}

void SpriteRenderer::SetSize(Vector2 size) {
  size_ = size;
  sizeSet_ = true;
}

Bounds SpriteRenderer::GetBounds() const {
  if (!sprite_) return Renderer::GetBounds();
  Vector2 size = drawMode_ == SpriteDrawMode::Simple ? sprite_->Size() : Size();
  Vector2 pivot = sprite_->Pivot();
  float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
  float x1 = x0 + size.x, y1 = y0 + size.y;
  if (flipX_) {
    std::swap(x0, x1);
    x0 = -x0;
    x1 = -x1;
  }
  if (flipY_) {
    std::swap(y0, y1);
    y0 = -y0;
    y1 = -y1;
  }
  Transform* t = transform();
  Bounds b{t->TransformPoint({x0, y0, 0}), {}};
  b.Encapsulate(t->TransformPoint({x0, y1, 0}));
  b.Encapsulate(t->TransformPoint({x1, y1, 0}));
  b.Encapsulate(t->TransformPoint({x1, y0, 0}));
  return b;
}

void SpriteRenderer::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  Sprite::Field(visitor, "m_Sprite", sprite_);
  visitor.Field("m_Color", color_);
  visitor.Field("m_FlipX", flipX_);
  visitor.Field("m_FlipY", flipY_);
  visitor.Field("m_DrawMode", drawMode_);
  visitor.Field("m_Size", size_);
  visitor.Field("m_SizeSet", sizeSet_);
}

TESSEL_REGISTER(SpriteRenderer)

}  // namespace engine
