#include "core/AnimationCurve.h"

#include "engine/FieldVisitor.h"

#include <algorithm>

namespace tessel::core {

void AnimationCurve::Keyframe::VisitFields(engine::FieldVisitor& visitor) {
  visitor.Field("time", time);
  visitor.Field("value", value);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0, 0}, {1, 1}}); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return std::clamp(time, 0.0f, 1.0f);
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    const Keyframe& b = keys_[i];
    if (time > b.time) continue;
    const Keyframe& a = keys_[i - 1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * ((time - a.time) / span);
  }
  return keys_.back().value;
}

void AnimationCurve::VisitFields(engine::FieldVisitor& visitor) { visitor.Field("keys", keys_); }

}  // namespace tessel::core
