#include "engine/render/GUI.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* gOrder = nullptr;

// Draws a tinted square from its GUI hook and notes where the hooks and its end-of-frame routine run.
class Painter : public MonoBehaviour {
  TESSEL_COMPONENT(Painter, MonoBehaviour)

 public:
  Color tint = Color::White();
  bool setTint = true;
  void Start() override { StartCoroutine(EveryEndOfFrame()); }
  void LateUpdate() override { gOrder->push_back("LateUpdate"); }
  void OnGUI() override {
    gOrder->push_back("OnGUI " + std::to_string(GUI::GetColor().a));
    if (setTint) GUI::SetColor(tint);
    GUI::DrawTexture({10, 20, 30, 40}, Texture::Register("square", 1, 1));
  }

 private:
  Routine EveryEndOfFrame() {
    for (;;) {
      co_await WaitForEndOfFrame();
      gOrder->push_back("EndOfFrame");
    }
  }
};
TESSEL_REGISTER(Painter)

struct GuiScene {
  GuiScene() {
    gOrder = &order;
    Trace::SetSink([this](const TraceEvent& e) {
      if (e.kind == "gui") trace.push_back(std::to_string(e.frame) + " " + std::string(e.fields));
    });
    painter = GameObject::Create("Painter")->AddComponent<Painter>();
  }
  ~GuiScene() {
    Trace::SetSink(nullptr);
    gOrder = nullptr;
  }
  std::vector<std::string> order;
  std::vector<std::string> trace;
  World world;
  Painter* painter;
};

TEST(GUI, TheGuiPassRunsAfterLateUpdateAndBeforeTheEndOfTheFrame) {
  GuiScene s;
  s.world.Step();
  s.order.clear();
  s.world.Step();
  // The tint is white again at the start of every pass.
  EXPECT_EQ(s.order, (std::vector<std::string>{"LateUpdate", "OnGUI 1.000000", "EndOfFrame"}));
}

TEST(GUI, DrawsAreRecordedWithTheirTintAndTracedWhenTheyChange) {
  GuiScene s;
  s.painter->tint = {0, 0, 0, 0.5f};
  s.world.StepFrames(3);
  ASSERT_EQ(GUI::DrawCalls().size(), 1u);
  const GUI::DrawCall& draw = GUI::DrawCalls()[0];
  EXPECT_EQ(draw.texture->Name(), "square");
  EXPECT_FLOAT_EQ(draw.rect.width, 30);
  EXPECT_FLOAT_EQ(draw.color.a, 0.5f);

  s.painter->tint = {1, 1, 1, 0.25f};
  s.world.StepFrames(2);
  s.painter->SetEnabled(false);
  s.world.StepFrames(2);
  EXPECT_TRUE(GUI::DrawCalls().empty());
  EXPECT_EQ(s.trace, (std::vector<std::string>{
                         "1 draw texture=square rect=10,20,30,40 color=0.000,0.000,0.000,0.500",
                         "4 draw texture=square rect=10,20,30,40 color=1.000,1.000,1.000,0.250",
                         "6 none",
                     }));
}

TEST(GUI, DrawingOutsideTheGuiPassIsAnErrorAndDrawsNothing) {
  GuiScene s;
  s.world.Step();
  LogCapture log;
  GUI::DrawTexture({0, 0, 1, 1}, Texture::Register("square", 1, 1));
  EXPECT_TRUE(log.Contains("OnGUI", LogLevel::Error));
  EXPECT_EQ(GUI::DrawCalls().size(), 1u);  // the last pass's draw alone
}

}  // namespace
