#pragma once
// A small home scene "Top_D" for screen tests, laid out like the live one but sized by the test: the
// controller with every button it wires, the scroll view, four titles, four cross-promotion blocks, the
// coming-soon picture and an inactive cell template whose parts the cell tests read back.

#include "screens/StageSelectItemNew.h"
#include "screens/Top_D.h"

#include "engine/Engine.h"

#include <memory>
#include <string>

namespace tessel::test {

struct HomeSceneOptions {
  engine::Vector2 cellSize{200, 200};
  float comingHeight = 100;
  // Wire the optional debug buttons.
  bool debugButtons = false;
};

// Registers "Top_D" for the length of the object's life.
class HomeScene {
 public:
  explicit HomeScene(HomeSceneOptions options = {});
  ~HomeScene();

 private:
  std::unique_ptr<engine::ScopedScene> scene_;
};

// The loaded home screen's controller, or null.
app::scene::Top_D* FindHome();
// The button of that field name on the loaded home screen ("_BtnShop"), or null.
engine::Button* HomeButton(const std::string& field);

// A cell template like the home screen's (three star slots, 8 backgrounds "bg0".."bg7", special frames
// "specialGray" / "specialNormal", star sprite "star"), inactive, under `parent`.
app::presenter::StageSelectItemNew* MakeCellTemplate(engine::Transform* parent, engine::Vector2 size);

}  // namespace tessel::test
