#pragma once
// TransformExtension: set or add single components of a transform's world position, local position, local
// Euler angles (degrees) and local scale; the components not named keep their values.

#include "engine/Transform.h"

namespace tessel::core {

class TransformExtension {
 public:
  // World position.
  static void SetPosition(engine::Transform* t, float x, float y, float z);
  static void SetPositionX(engine::Transform* t, float x);
  static void SetPositionY(engine::Transform* t, float y);
  static void SetPositionZ(engine::Transform* t, float z);
  static void AddPosition(engine::Transform* t, float x, float y, float z);
  static void AddPositionX(engine::Transform* t, float x);
  static void AddPositionY(engine::Transform* t, float y);
  static void AddPositionZ(engine::Transform* t, float z);

  // Local position.
  static void SetLocalPosition(engine::Transform* t, float x, float y, float z);
  static void SetLocalPositionX(engine::Transform* t, float x);
  static void SetLocalPositionY(engine::Transform* t, float y);
  static void SetLocalPositionZ(engine::Transform* t, float z);
  static void AddLocalPosition(engine::Transform* t, float x, float y, float z);
  static void AddLocalPositionX(engine::Transform* t, float x);
  static void AddLocalPositionY(engine::Transform* t, float y);
  static void AddLocalPositionZ(engine::Transform* t, float z);

  // Local Euler angles, degrees.
  static void SetLocalEulerAngleX(engine::Transform* t, float x);
  static void SetLocalEulerAngleY(engine::Transform* t, float y);
  static void SetLocalEulerAngleZ(engine::Transform* t, float z);

  // Local scale.
  static void SetScale(engine::Transform* t, float x, float y, float z);
  static void SetScaleX(engine::Transform* t, float x);
  static void SetScaleY(engine::Transform* t, float y);
  static void SetScaleZ(engine::Transform* t, float z);
  static void AddScale(engine::Transform* t, float x, float y, float z);
  static void AddScaleX(engine::Transform* t, float x);
  static void AddScaleY(engine::Transform* t, float y);
  static void AddScaleZ(engine::Transform* t, float z);
};

}  // namespace tessel::core
