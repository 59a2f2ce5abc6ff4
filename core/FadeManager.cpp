#include "core/FadeManager.h"

#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/render/GUI.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <fmt/format.h>

namespace tessel::core {

namespace {
const char* FadeName(FadeManager::Fade state) { return state == FadeManager::Fade::FadeOut ? "out" : "in"; }
}  // namespace

void FadeManager::Awake() {
  if (DestroyIfDuplicate()) return;
  engine::DontDestroyOnLoad(gameObject());
  _Texture = engine::Texture::Register("FadeManager/White", 1, 1);
  isTransition_ = true;
}

void FadeManager::BlackOut(float sec, Callback func) {
  _Color = 0;
  if (_FadeState == Fade::FadeOut && !_IsFading) {
    if (func) func();
    return;
  }
  StartFade(Fade::FadeOut, sec, std::move(func));
  isTransition_ = false;
}

void FadeManager::BlackIn(float sec, Callback func) {
  _Color = 0;
  if (_FadeState == Fade::FadeIn && !_IsFading) {
    if (func) func();
    return;
  }
  StartFade(Fade::FadeIn, sec, std::move(func));
}

void FadeManager::WhiteOut(float sec, Callback func) {
  BlackOut(sec, std::move(func));
  _Color = 1;
}

void FadeManager::WhiteIn(float sec, Callback func) {
  BlackIn(sec, std::move(func));
  _Color = 1;
}

void FadeManager::StartFade(Fade state, float sec, Callback func) {
  _FadeSec = 0;
  _FadeSecMax = sec;
  _CallbackFinished = std::move(func);
  _FadeState = state;
  _IsFading = true;
  // The alpha follows at the next frame step; a fade-in starts from a full cover, a fade-out from none.
  _FadeAlpha = state == Fade::FadeOut ? 0.0f : 1.0f;
  if (engine::Trace::Enabled()) engine::Trace::Emit("fade", fmt::format("{} sec={:g}", FadeName(state), sec));
}

void FadeManager::Update() {
  if (_FadeState == Fade::FadeOut || _FadeState == Fade::FadeIn) {
    _FadeSec += engine::Time::DeltaTime();
    // A zero-length fade is complete at once (no 0/0 while the game is paused).
    float t = _FadeSecMax > 0 ? std::clamp(_FadeSec / _FadeSecMax, 0.0f, 1.0f) : 1.0f;
    _FadeAlpha = _FadeState == Fade::FadeOut ? t : 1.0f - t;
  }
  if (_FadeSec >= _FadeSecMax) {
    _IsFading = false;
    if (_FadeState == Fade::FadeIn) isTransition_ = true;
    if (_CallbackFinished) {
      // The slot is emptied before the call: a fade the callback starts stores its own callback there,
      // and a callback that throws is not called again next frame.
      Callback callback = std::move(_CallbackFinished);
      _CallbackFinished = nullptr;
      callback();
    }
  }
}

void FadeManager::OnGUI() {
  if (_FadeState == Fade::None) return;
  engine::GUI::SetColor(engine::Color(_Color, _Color, _Color, _FadeAlpha));
  engine::GUI::DrawTexture(engine::Rect{0, 0, static_cast<float>(engine::Screen::Width()),
                                        static_cast<float>(engine::Screen::Height())},
                           _Texture);
}

TESSEL_REGISTER(FadeManager)

}  // namespace tessel::core
