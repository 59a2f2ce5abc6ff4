/*
 * Places a UI rectangle by looking its preset up in a fixed table. Rows are matched by their
 * preset value, so their order does not matter and need not follow the enum.
 */
#include "publisher/RectTransformExtensions.h"

namespace {

struct Anchors {
  AnchorPresets preset;
  engine::Vector2 min;
  engine::Vector2 max;
};

// Anchors are fractions of the parent, (0,0) bottom left and (1,1) top right. Equal min and max
// pin a point; a difference stretches that axis: VertStretchLeft keeps x at 0 and spans y from 0
// to 1.
constexpr Anchors kAnchors[] = {
    {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
    {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
    {AnchorPresets::TopRight, {1, 1}, {1, 1}},
    {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
    {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
    {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
    {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
    {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
    {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
    {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
    {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
    {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
    {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
    {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
    {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
};

}  // namespace

void RectTransformExtensions::SetAnchor(engine::RectTransform& rect, AnchorPresets allign, int offsetX, int offsetY) {
  // Set before the lookup, so the offset applies even when no row matches.
  rect.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
  for (const Anchors& a : kAnchors) {
    if (a.preset != allign) continue;
    rect.SetAnchorMin(a.min);
    rect.SetAnchorMax(a.max);
    return;
  }
}
