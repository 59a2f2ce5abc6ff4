#include "core/ScrollUVCanvas.h"

#include "core/ScrollUV.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace tessel::utility {

void ScrollUVCanvas::Start() {
  auto* image = GetComponent<engine::RawImage>();
  if (!image) return;
  uv_ = image->UvRect();
  const engine::Texture* texture = image->GetTexture();
  auto* box = dynamic_cast<engine::RectTransform*>(transform());
  if (texture && box && texture->Width() > 0 && texture->Height() > 0) {
    engine::Rect rect = box->GetRect();
    uv_.width = rect.width / static_cast<float>(texture->Width());
    uv_.height = rect.height / static_cast<float>(texture->Height());
  }
  image->SetUvRect(uv_);
}

void ScrollUVCanvas::Update() {
  auto* image = GetComponent<engine::RawImage>();
  if (!image) return;
  const float dt = engine::Time::DeltaTime();
  engine::Vector2 at = ScrollUV::Wrap({uv_.x + _Speed.x * dt, uv_.y + _Speed.y * dt});
  uv_.x = at.x;
  uv_.y = at.y;
  image->SetUvRect(uv_);
}

void ScrollUVCanvas::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Speed", _Speed);
}

TESSEL_REGISTER(ScrollUVCanvas, {})

}  // namespace tessel::utility
