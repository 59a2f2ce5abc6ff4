#include "core/TextMeshScalable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/TextMesh.h"

namespace tessel::utility {

void TextMeshScalable::Update() {
  if (fontScale_ == _PreSize) return;
  _PreSize = fontScale_;
  if (!_TextMesh) _TextMesh = GetComponent<engine::TextMesh>();
  if (!_TextMesh) return;
  engine::Transform* parent = transform()->Parent();
  if (parent && parent->gameObject()->GetComponent<TextMeshScalable>()) return;
  const int size = _TextMesh->FontSize();
  const float scale = size == 0 ? fontScale_ * kScaleAtFontSizeZero : fontScale_ * kScalePerFontSize / static_cast<float>(size);
  transform()->SetLocalScale({scale, scale, scale});
}

void TextMeshScalable::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("FontScale", fontScale_);
}

TESSEL_REGISTER(TextMeshScalable, {})

}  // namespace tessel::utility
