#pragma once
// TouchInput: what the touch recognisers read of the host each frame: the primary pointer, the ray test
// against an object's collider, the camera's screen-to-world conversions and the two clocks.

#include "engine/GameObject.h"

#include <optional>

namespace tessel::touch {

// The primary pointer in one frame: the first touch, or the mouse's first button without touches.
struct PointerSample {
  bool down = false;  // pressed in this frame
  bool up = false;    // released in this frame
  bool held = false;  // down now (the press frame included, the release frame not)
  engine::Vector3 position;  // screen pixels from the bottom-left corner, z 0
};

class TouchInput {
 public:
  // Time comparisons allow this much (seconds): frame times add up with rounding.
  static constexpr double kTimeEpsilon = 1e-6;

  static PointerSample Primary();

  // Every physics layer but "Ignore Raycast".
  static int RaycastLayers();
  // Only the object's own physics layer.
  static int OwnLayer(const engine::GameObject& object);
  // The main camera's ray through `screen`, without its depth, cast unbounded over `layerMask`: the hit
  // point (z 0) when the first collider hit is on `object` itself, else nothing. Nothing without a main
  // camera.
  static std::optional<engine::Vector3> HitPoint(const engine::GameObject& object, engine::Vector3 screen,
                                                 int layerMask);
  // The main camera's world point for `screen` at depth `screen.z`, all coordinates kept; nothing without a
  // main camera.
  static std::optional<engine::Vector3> WorldPoint(engine::Vector3 screen);
  // WorldPoint of the screen position at depth 0, on the stage plane (z 0).
  static std::optional<engine::Vector3> StagePoint(engine::Vector3 screen);

  // Scaled game seconds (stand still at time scale 0) and the world's real clock (goes on while paused).
  static double ScaledNow();
  static double RealNow();
};

}  // namespace tessel::touch
