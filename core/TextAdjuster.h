#pragma once
// TextAdjuster: fits its label's box to the text whenever the text changes and, with a width limit,
// shrinks the font one size at a time until the text is narrower than the limit.

#include "engine/MonoBehaviour.h"

#include <string>

namespace tessel::utility {

class TextAdjuster : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TextAdjuster, engine::MonoBehaviour)

 public:
  void Start() override;
  // Shrinks the font of a changed text (with a limit).
  void Update() override;
  // Fits the box after every other component's update.
  void LateUpdate() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  bool _IsLimitWidth = false;
  float _LimitWidth = 0;  // the widest the text may be, in the label's units

 private:
  int firstFontSize_ = 0;
  std::string fittedText_;
  std::string measuredText_;
  bool refit_ = true;  // the first frame, or a shrink since the last fit
};

}  // namespace tessel::utility
