#pragma once
// Shop: the controller of the skin shop scene "Shop", added on top of the scene that opens it. This
// controller holds only the way out: the back button goes back to the bottom scene of the stack as it was
// when the shop started.

#include "core/Base.h"

#include <string>

namespace engine {
class Button;
}  // namespace engine

namespace tessel::app::scene {

class Shop : public Base {
  TESSEL_COMPONENT(Shop, Base)

 public:
  // The back button.
  engine::Ref<engine::Button> _BtnBack;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  void OnBack();

  // The bottom scene of the stack at start; empty when the stack was.
  std::string backScene_;
};

}  // namespace tessel::app::scene
