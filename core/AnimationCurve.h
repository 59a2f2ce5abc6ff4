#pragma once
// AnimationCurve: a curve set in the editor as keys (time, value), evaluated by straight lines between
// them and held flat beyond the first and last key. Without keys it is the line y = x over 0..1.

#include "engine/Fwd.h"

#include <vector>

namespace tessel::core {

class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    void VisitFields(engine::FieldVisitor& visitor);
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // The straight line from (0, 0) to (1, 1).
  static AnimationCurve Linear();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }

  void VisitFields(engine::FieldVisitor& visitor);

 private:
  std::vector<Keyframe> keys_;  // by time
};

}  // namespace tessel::core
