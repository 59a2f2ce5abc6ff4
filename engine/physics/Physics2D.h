#pragma once
// Physics2D: the 2D physics settings and scene queries of the current world, as static calls.
//
// Settings come from the run's configuration when the world's physics starts, and may be changed at run
// time: "gravity_x" (0) and "gravity_y" (-9.81) in world units/s^2; "physics_velocity_iterations" (8),
// "physics_position_iterations" (3); "physics_queries_hit_triggers" (true);
// "physics_queries_start_in_colliders" (true); "physics_auto_sync_transforms" (true);
// "physics_callbacks_on_disable" (true); and "physics_ignore_layers", layer pairs that never collide on top
// of the project's collision matrix (ProjectSettings), as "A:B,C:D" with layer names or numbers
// ("Hidden:vsPlayer,8:9"). The step length is Time::FixedDeltaTime().
//
// Query order (deterministic): ray casts by distance; at equal distance, and for point and area queries, by
// the collider's world z, smallest first (nearest a camera looking along +z), then the most recently
// created collider first. A ray with a zero direction is a point query: every hit has distance 0 and a
// zero normal. Results hold raw pointers that are valid for the current call only.

#include "engine/Math.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the collider's body, null when it has none
  Transform* transform = nullptr;    // the body's transform, else the collider's
  Vector2 point;                     // world units
  Vector2 normal;                    // surface normal at the point; -direction for a ray starting inside
  float distance = 0;                // from the origin, world units
  float fraction = 0;                // distance / the ray's length; 0 for an unbounded ray
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  // Layer masks: the engine's "Ignore Raycast" layer (2), every layer but it, every layer.
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // ---- settings --------------------------------------------------------------------------------------
  static Vector2 Gravity();
  static void SetGravity(Vector2 gravity);
  // Whether queries report trigger colliders.
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Whether a ray starting inside a collider reports it (distance 0, normal -direction).
  static bool QueriesStartInColliders();
  static void SetQueriesStartInColliders(bool hit);
  // Whether queries first push transforms moved by code to the bodies (as the step does).
  static bool AutoSyncTransforms();
  static void SetAutoSyncTransforms(bool sync);
  static void SyncTransforms();
  // Whether disabling or destroying a touching collider sends the Exit callbacks.
  static bool CallbacksOnDisable();
  static void SetCallbacksOnDisable(bool send);
  static int VelocityIterations();
  static void SetVelocityIterations(int iterations);
  static int PositionIterations();
  static void SetPositionIterations(int iterations);

  // ---- the collision matrix (layers 0..31) -----------------------------------------------------------
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // The layers that `layer` collides with, as a mask.
  static int GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, int mask);

  // ---- stepping --------------------------------------------------------------------------------------
  // One step by hand, as the frame loop does each fixed step: push moved transforms, step, write poses back,
  // deliver contacts. Seconds.
  static void Simulate(float seconds);

  // ---- queries ---------------------------------------------------------------------------------------
  // The first hit along the ray, or an empty hit. `distance` in world units (unbounded by default).
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = DefaultRaycastLayers, float minDepth = -kInfinity,
                              float maxDepth = kInfinity);
  // Every collider along the ray, once each, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              int layerMask = DefaultRaycastLayers, float minDepth = -kInfinity,
                                              float maxDepth = kInfinity);
  // The query order's first collider containing `point`; null when none.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers, float minDepth = -kInfinity,
                                  float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers,
                                                  float minDepth = -kInfinity, float maxDepth = kInfinity);
  // `radius` in world units.
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers,
                                   float minDepth = -kInfinity, float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers,
                                                   float minDepth = -kInfinity, float maxDepth = kInfinity);
  // A box of `size` centred on `point`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers,
                                float minDepth = -kInfinity, float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                int layerMask = DefaultRaycastLayers, float minDepth = -kInfinity,
                                                float maxDepth = kInfinity);

  // ---- contacts (as of the last step) ----------------------------------------------------------------
  static bool IsTouching(const Collider2D* a, const Collider2D* b);
  static bool IsTouchingLayers(const Collider2D* collider, int layerMask = AllLayers);
};

}  // namespace engine
