#pragma once
// DecreaseHeartAni: the short heart-spent animation, made from the template "Pelago/DecreaseHeartAni" when
// none is live; the template's own animation decides how long it shows.

#include "engine/Engine.h"
#include "engine/PerWorld.h"

#include <string_view>

class DecreaseHeartAni : public engine::MonoBehaviour {
  TESSEL_COMPONENT(DecreaseHeartAni, engine::MonoBehaviour)

 public:
  static constexpr std::string_view kTemplate = "Pelago/DecreaseHeartAni";

  // The live instance.
  static inline engine::PerWorld<engine::Ref<engine::GameObject>> s_decreaseHeartAni;

  static void Show();
  static void Hide();
};
