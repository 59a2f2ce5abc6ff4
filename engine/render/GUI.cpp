#include "engine/render/GUI.h"

#include "engine/Log.h"
#include "engine/PerWorld.h"
#include "engine/Trace.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace engine {
namespace {

struct GuiState {
  Color color = Color::White();
  bool inPass = false;
  std::vector<GUI::DrawCall> current;
  std::vector<GUI::DrawCall> previous;
};
PerWorld<GuiState> gGui;

bool SameDraw(const GUI::DrawCall& a, const GUI::DrawCall& b) {
  return a.texture == b.texture && a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.width == b.rect.width &&
         a.rect.height == b.rect.height && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.color.a == b.color.a;
}

bool SamePass(const std::vector<GUI::DrawCall>& a, const std::vector<GUI::DrawCall>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!SameDraw(a[i], b[i])) return false;
  }
  return true;
}

void TracePass(const std::vector<GUI::DrawCall>& draws) {
  if (draws.empty()) {
    Trace::Emit("gui", "none");
    return;
  }
  for (const GUI::DrawCall& d : draws) {
    Trace::Emit("gui", fmt::format("draw texture={} rect={:g},{:g},{:g},{:g} color={:.3f},{:.3f},{:.3f},{:.3f}",
                                   d.texture->Name(), d.rect.x, d.rect.y, d.rect.width, d.rect.height, d.color.r,
                                   d.color.g, d.color.b, d.color.a));
  }
}

}  // namespace

Color GUI::GetColor() { return gGui->color; }

void GUI::SetColor(Color color) { gGui->color = color; }

void GUI::DrawTexture(Rect position, const Texture* texture) {
  if (!gGui->inPass) {
    Log::Error("GUI.DrawTexture can only be called from inside OnGUI");
    return;
  }
  if (!texture) {
    Log::Error("GUI.DrawTexture: no texture");
    return;
  }
  gGui->current.push_back(DrawCall{position, texture, gGui->color});
}

const std::vector<GUI::DrawCall>& GUI::DrawCalls() { return gGui->current; }

void GUI::BeginPass() {
  gGui->previous.swap(gGui->current);
  gGui->current.clear();
  gGui->color = Color::White();
  gGui->inPass = true;
}

void GUI::EndPass() {
  gGui->inPass = false;
  if (Trace::Enabled() && !SamePass(gGui->current, gGui->previous)) TracePass(gGui->current);
}

}  // namespace engine
