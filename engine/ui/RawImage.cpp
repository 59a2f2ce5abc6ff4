#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(const Texture* texture) {
  texture_ = texture;
  SetAllDirty();
}

void RawImage::SetUvRect(Rect rect) {
  if (rect == uvRect_) return;
  uvRect_ = rect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!texture_ || !rt) return;
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width,
                    static_cast<float>(texture_->Height()) * uvRect_.height});
}

void RawImage::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  std::string name = texture_ ? texture_->Name() : std::string();
  std::string before = name;
  visitor.Field("m_Texture", name);
  if (name != before) texture_ = name.empty() ? nullptr : Texture::Find(name);
  visitor.Field("m_UVRect", uvRect_);
}

TESSEL_REGISTER(RawImage)

}  // namespace engine
