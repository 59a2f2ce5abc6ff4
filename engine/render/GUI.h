#pragma once
// GUI: immediate-mode drawing in the frame's GUI pass. Components draw from their OnGUI hook, which runs
// once a frame after LateUpdate; each draw is recorded with the tint in force, in screen pixels from the
// top-left corner. Nothing is drawn for real: tests read the draws of the last pass, and the trace (kind
// "gui") writes a pass's draws whenever they differ from the previous pass's ("gui none" when a pass draws
// nothing after one that drew), so a cover that stays put is written once.

#include "engine/Math.h"

#include <vector>

namespace engine {

class Texture;

class GUI {
 public:
  struct DrawCall {
    Rect rect;  // screen pixels, from the top-left corner
    const Texture* texture = nullptr;
    Color color;  // the tint in force when it was drawn
  };

  // The tint of later draws; white at the start of every pass.
  static Color GetColor();
  static void SetColor(Color color);
  // Draws `texture` stretched over `position`. Outside the GUI pass, or without a texture, it logs an
  // error and draws nothing.
  static void DrawTexture(Rect position, const Texture* texture);

  // The draws of the last completed pass (while a pass runs, its draws so far), in order.
  static const std::vector<DrawCall>& DrawCalls();

  // The frame loop's bracket around the OnGUI hooks.
  static void BeginPass();
  static void EndPass();
};

}  // namespace engine
