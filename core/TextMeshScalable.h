#pragma once
// TextMeshScalable: scales a text mesh so that it shows at the same world size whatever its font size,
// which then only sets the glyphs' sharpness: local scale = FontScale x 12.8 / font size. A text whose
// parent carries a scaler of its own (the dot line) inherits the parent's scale instead.

#include "engine/MonoBehaviour.h"

namespace engine {
class TextMesh;
}

namespace tessel::utility {

class TextMeshScalable : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TextMeshScalable, engine::MonoBehaviour)

 public:
  static constexpr float kScalePerFontSize = 12.8f;
  // The scale factor of a text mesh whose font size is 0 (the font's own size).
  static constexpr float kScaleAtFontSizeZero = 1.0666667f;

  float FontScale() const { return fontScale_; }
  void SetFontScale(float scale) { fontScale_ = scale; }

  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  float fontScale_ = 1;
  float _PreSize = 0;  // the scale last applied
  engine::Ref<engine::TextMesh> _TextMesh;
};

}  // namespace tessel::utility
