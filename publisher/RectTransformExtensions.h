#pragma once
// RectTransformExtensions: anchor presets for UI rectangles.

#include "engine/ui/RectTransform.h"

enum class AnchorPresets {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

class RectTransformExtensions {
 public:
  // Sets the anchored position to (offsetX, offsetY), then both anchors by the preset; BottomStretch and
  // values outside the list leave the anchors as they are.
  static void SetAnchor(engine::RectTransform& rect, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
};
