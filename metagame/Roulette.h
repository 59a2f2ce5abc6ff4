#pragma once
// Roulette: the controller of the prize roulette scene "Roulette", which is added on top of the scene that
// opens it through Show and returns to it. This controller holds only the way in and out: the cancel button
// runs the opener's action and goes back to the scene below.

#include "core/Base.h"
#include "engine/PerWorld.h"

#include <functional>
#include <string>

namespace engine {
class Button;
}  // namespace engine

namespace tessel::app::scene {

class Roulette : public Base {
  TESSEL_COMPONENT(Roulette, Base)

 public:
  // What the cancel button runs before leaving; set by Show, never cleared.
  static inline engine::PerWorld<std::function<void()>> _Action;
  // The rewarded-video placement of the paid spins; set by Show.
  static inline engine::PerWorld<std::string> videoExtraFlg;

  // Keeps the placement and the action, adds "Roulette" on top of the scene stack (when a scene manager
  // exists), plays the decide sound (when a sound manager exists) and hides the native rectangle ad.
  static void Show(const std::string& _extraFlg, std::function<void()> act);

  // The cancel button.
  engine::Ref<engine::Button> _BtnCancel;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  void OnCancel();
};

}  // namespace tessel::app::scene
