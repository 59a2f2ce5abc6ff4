#pragma once
// NoEnoughStrengthView: the hearts dialog, made from the template "Pelago/NoEnoughStrengthView" when shown
// and destroyed when hidden: "more hearts" from the HUD, or "out of hearts" from the gate with the
// countdown to the next heart. Its video button grants AdRewardStrengthNum hearts, also when no video is
// ready. It pauses the game while
// open; a second Show while it is open does nothing, and a view destroyed by a scene load gives its pause
// back.

#include "engine/Engine.h"
#include "engine/PerWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string_view>

class NoEnoughStrengthView : public engine::MonoBehaviour {
  TESSEL_COMPONENT(NoEnoughStrengthView, engine::MonoBehaviour)

 public:
  enum class StrengthViewType : std::int32_t { NormalView = 1, NoEnoughStrengthView = 2 };

  static constexpr std::string_view kTemplate = "Pelago/NoEnoughStrengthView";
  // Localized term names.
  static constexpr std::string_view MoreStrength = "MoreStrength";
  static constexpr std::string_view NoStrengthTitle = "NoStrengthTitle";
  static constexpr std::string_view AutoRestoreTime = "AutoRestoreTime";
  // Hearts granted by the video.
  static constexpr int AdRewardStrengthNum = 5;

  // The open view's object.
  static inline engine::PerWorld<engine::Ref<engine::GameObject>> s_enoughStrength;
  static inline engine::PerWorld<StrengthViewType> s_viewType{[] { return StrengthViewType::NormalView; }};
  static inline engine::PerWorld<bool> isOpening;

  // Pauses, makes the view and reports it; nothing while one is open or without the template.
  static void Show(StrengthViewType _viewType);
  // Gives the pause back and destroys the open view.
  static void Hide();
  static bool IsOpening() { return isOpening; }

  // Bound to the view's buttons.
  void OnCloseClick();
  void OnRewardClick();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> rewardBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Text> tips;
  engine::Ref<engine::Text> viewTitle;

 private:
  void ReleasePause();
  void ShowTips();
  // The video's reward.
  static void GrantReward();

  bool pauseHeld_ = false;
};
