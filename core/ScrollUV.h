#pragma once
// ScrollUV: scrolls the main texture of its mesh renderer's material endlessly, in game time.

#include "engine/Math.h"
#include "engine/MonoBehaviour.h"

#include <string_view>

namespace tessel::utility {

class ScrollUV : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ScrollUV, engine::MonoBehaviour)

 public:
  static constexpr std::string_view MaterialName = "_MainTex";

  // Each component of `v` wrapped into [0, 1).
  static engine::Vector2 Wrap(engine::Vector2 v);

  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Vector2 _Speed;  // texture offsets per second
};

}  // namespace tessel::utility
