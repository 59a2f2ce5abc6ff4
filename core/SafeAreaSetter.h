#pragma once
// SafeAreaSetter: on a tall screen, keeps its panel out of the safe-area margins, by shrinking it
// (`_IsScaling`) or by moving a top panel down and a bottom panel up; then removes itself on every screen.

#include "engine/MonoBehaviour.h"

namespace tessel::utility::adjuster {

class SafeAreaSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(SafeAreaSetter, engine::MonoBehaviour)

 public:
  // The margins in reference units: (int)(1080 / width x (int)margin).
  static int HeaderMargin();
  static int FooterMargin();

  void Awake() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  bool _IsScaling = false;  // shrink the panel instead of moving it
};

}  // namespace tessel::utility::adjuster
