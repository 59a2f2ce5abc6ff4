#include "engine/ui/CanvasScaler.h"

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
  const Canvas* canvas = GetComponent<Canvas>();
  Rect pixels = canvas ? canvas->PixelRect()
                       : Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  switch (scaleMode_) {
    case ScaleMode::ConstantPixelSize: return scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: {
      if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
      float w = pixels.width / referenceResolution_.x, h = pixels.height / referenceResolution_.y;
      switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          float logW = std::log2(w), logH = std::log2(h);
          return std::pow(2.0f, Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(match_)));
        }
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
      }
      return 1;
    }
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : fallbackDpi_;
      float perUnit = 1;
      switch (physicalUnit_) {
        case Unit::Centimeters: perUnit = 2.54f; break;
        case Unit::Millimeters: perUnit = 25.4f; break;
        case Unit::Inches: perUnit = 1; break;
        case Unit::Points: perUnit = 72; break;
        case Unit::Picas: perUnit = 6; break;
      }
      return dpi / perUnit;
    }
  }
  return 1;
}

void CanvasScaler::Apply() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->UpdateRootRect();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  Apply();
}
void CanvasScaler::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  Apply();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  Apply();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
  matchMode_ = mode;
  Apply();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = match;
  Apply();
}

void CanvasScaler::OnEnable() { Apply(); }

void CanvasScaler::OnDisable() {
  // Back to the canvas's own factor.
  if (auto* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

void CanvasScaler::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_UiScaleMode", scaleMode_);
  visitor.Field("m_ScaleFactor", scaleFactor_);
  visitor.Field("m_ReferenceResolution", referenceResolution_);
  visitor.Field("m_ScreenMatchMode", matchMode_);
  visitor.Field("m_MatchWidthOrHeight", match_);
  visitor.Field("m_PhysicalUnit", physicalUnit_);
  visitor.Field("m_FallbackScreenDPI", fallbackDpi_);
  visitor.Field("m_ReferencePixelsPerUnit", referencePixelsPerUnit_);
}

TESSEL_REGISTER(CanvasScaler)

}  // namespace engine
