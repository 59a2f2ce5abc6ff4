/*
 * Reduces touch and mouse input to one PointerSample, and wraps the camera and physics queries
 * that recognisers run on its position. The camera is looked up on each call, so a change of main
 * camera takes effect at once. The conversions report a lacking camera as an empty optional, which
 * callers must test.
 */
#include "core/touch/TouchInput.h"

#include "core/Layer.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace tessel::touch {

using engine::Vector2;
using engine::Vector3;

PointerSample TouchInput::Primary() {
  const engine::InputSystem& input = engine::InputSystem::Get();
  PointerSample sample;
  // While a primary touch exists the mouse is not read at all, so one frame never mixes the two
  // sources.
  if (const engine::Touch* touch = input.PrimaryTouch()) {
    sample.down = touch->phase == engine::TouchPhase::Began;
    // A cancelled touch counts as a release; otherwise a recogniser would stay in its hold or drag
    // with no end.
    sample.up = touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled;
    sample.held = !sample.up;
    sample.position = Vector3(touch->position);
    return sample;
  }
  sample.down = input.RawMouseButtonDown(0);
  sample.up = input.RawMouseButtonUp(0);
  sample.held = input.RawMouseButton(0);
  sample.position = Vector3(input.RawMousePosition());
  return sample;
}

int TouchInput::RaycastLayers() { return ~engine::LayerMask::GetMask(app::Layer::Ignore); }

// Layer 3 gives the mask 8. The shift is unsigned so that layer 31 does not overflow a signed int.
int TouchInput::OwnLayer(const engine::GameObject& object) { return static_cast<int>(1u << object.Layer()); }

std::optional<Vector3> TouchInput::HitPoint(const engine::GameObject& object, Vector3 screen, int layerMask) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  engine::Ray ray = camera->ScreenPointToRay(screen);
  // Both vectors lose their z, so a ray along (0, 0, 1) is cast with direction (0, 0) from the
  // origin's x and y.
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(Vector2(ray.origin), Vector2(ray.direction),
                                                        engine::Physics2D::kInfinity, layerMask);
  // Only the first hit counts, so another object's collider that is hit first hides this one.
  if (!hit || hit.collider->gameObject() != &object) return std::nullopt;
  return Vector3(hit.point);
}

std::optional<Vector3> TouchInput::WorldPoint(Vector3 screen) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  return camera->ScreenToWorldPoint(screen);
}

std::optional<Vector3> TouchInput::StagePoint(Vector3 screen) {
  std::optional<Vector3> world = WorldPoint({screen.x, screen.y, 0});
  // Flattens the result after conversion: (1.5, 2, -10) becomes (1.5, 2, 0).
  if (world) world->z = 0;
  return world;
}

double TouchInput::ScaledNow() { return engine::Time::TimeAsDouble(); }

double TouchInput::RealNow() { return engine::Time::UnscaledTimeAsDouble(); }

}  // namespace tessel::touch
