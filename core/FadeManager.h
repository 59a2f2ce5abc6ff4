#pragma once
// FadeManager: covers the whole screen with a black or white layer and fades it in or out over a given
// time, then calls back. The cover is drawn in the GUI pass after the scene and stays at its final opacity
// until the next fade. Fades run in game time, so they stand still while the game is paused. The manager
// keeps its object alive across scene loads; a later duplicate destroys itself.

#include "core/Singleton.h"

#include <functional>

namespace engine {
class Texture;
}  // namespace engine

namespace tessel::core {

class FadeManager : public Singleton<FadeManager> {
  TESSEL_COMPONENT(FadeManager, Singleton<FadeManager>)

 public:
  enum class Fade { None = 0, FadeIn = 1, FadeOut = 2, Max = 3 };
  using Callback = std::function<void()>;

  // Covers the screen with black over `sec` seconds, then calls `func` (optional). When the screen is
  // already covered (the last fade was a finished fade-out), calls `func` at once and starts nothing.
  void BlackOut(float sec, Callback func = nullptr);
  // Uncovers the screen from full black over `sec` seconds, then calls `func`; at once when already
  // uncovered. A fade started while another runs replaces it, and the earlier callback never runs.
  void BlackIn(float sec, Callback func = nullptr);
  // The same with a white cover.
  void WhiteOut(float sec, Callback func = nullptr);
  void WhiteIn(float sec, Callback func = nullptr);

  // True at creation and after each completed fade-in, false from the start of each fade-out.
  bool IsTransition() const { return isTransition_; }
  void SetIsTransition(bool value) { isTransition_ = value; }
  // A fade is running.
  bool IsFading() const { return _IsFading; }

  // What the next GUI pass draws: the cover's opacity 0..1, its grey level (0 black, 1 white) and the
  // direction of the last fade started.
  float FadeAlpha() const { return _FadeAlpha; }
  float GreyLevel() const { return _Color; }
  Fade FadeState() const { return _FadeState; }

  void Awake() override;
  void Update() override;
  void OnGUI() override;

 private:
  void StartFade(Fade state, float sec, Callback func);

  bool isTransition_ = false;
  bool _IsFading = false;
  const engine::Texture* _Texture = nullptr;  // 1 x 1, white
  float _FadeAlpha = 0;
  Fade _FadeState = Fade::None;
  float _FadeSecMax = 0;  // seconds
  float _FadeSec = 0;     // seconds of game time into the fade
  Callback _CallbackFinished;
  float _Color = 0;
};

}  // namespace tessel::core
