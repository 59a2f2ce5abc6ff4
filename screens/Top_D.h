#pragma once
// Top_D: the home screen's controller, scene "Top_D". It lists every stage in one scroll view, grouped by
// level from EASY to NIGHTMARE under the group titles (each group optionally followed by a cross-promotion
// block), scrolled so that the next stage to play is in view; it keeps the coin counter current and wires
// the buttons: classic mode (the next unplayed stage), the free prize roulette, the challenge mode, the
// skin shop, the settings panel, the store's review page and the debug entries. Every button but the
// debug save buttons passes one click per 0.1 s; the settings, review, classic and debug buttons are also
// closed while a transition started here is under way, until the home screen is the top scene again. On the
// first home visit of a run it shows the challenge invitation or, when that is not due, asks for the
// start-up cross-promotion.
//
// The list is built once per scene load from the save data (SetUp): cell (column j, row r) of a group
// sits at x = (w + gx) * {-1.5, -0.5, 0.5, 1.5}[j], y = -(e + h/2 + (h + gy) * r + 135), where (w, h) is
// the cell template's size, (gx, gy) the gap and e the running offset below the content's top.

#include "core/Base.h"
#include "core/StageLevel.h"
#include "engine/Engine.h"
#include "engine/PerWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/StageSelectItemNew.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tessel::app::scene {

class Top_D : public Base {
  TESSEL_COMPONENT(Top_D, Base)

 public:
  using Level = StageLevel;

  // Text key of the message shown when every challenge level is cleared.
  static constexpr const char* ChallengeWaitNextTips = "ChallengeWaitNextTips";
  // A term of the content height (pixels).
  static constexpr float TopOffsetY = 25;
  // The groups, in display order.
  static constexpr std::array<Level, 4> StageLevelArr = {Level::EASY, Level::NORMAL, Level::HARD, Level::NIGHTMARE};
  // The level of the group being built: EASY before the first build, NIGHTMARE after every build.
  static inline engine::PerWorld<Level> LevelType{[] { return Level::EASY; }};

  // The start sequence; everything else hangs off it.
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // The cells of the current list, in creation order.
  const std::vector<engine::Ref<presenter::StageSelectItemNew>>& ItemList() const { return _ItemList; }
  // A transition started by the shop or debug button is under way.
  bool IsTransition() const { return isTransition; }

  engine::Ref<engine::Button> _BtnDebug;         // hidden when the screen starts
  engine::Ref<engine::Button> _BtnDeleteData;    // optional
  engine::Ref<engine::Button> _BtnReleaseStage;  // optional
  engine::Ref<engine::Button> _BtnShop;          // optional
  engine::Ref<engine::Text> _TextCoin;
  engine::Ref<engine::Button> _BtnSetting;
  engine::Ref<engine::Button> _BtnReview;
  engine::Ref<engine::Button> _BtnSettingClose;
  engine::Ref<engine::GameObject> _settingPanel;
  engine::Ref<engine::Button> _BtnFreePrize;
  engine::Ref<engine::Button> _BtnNormalLevel;
  engine::Ref<engine::Button> _BtnChallenge;
  // How many locked stages the list offers to enter by rewarded video.
  int videoEnterUnlockNum = 5;
  // Cells per row.
  int countPerRow = 4;
  // The cell template, with a StageSelectItemNew; its rectangle's size is the cell size.
  engine::Ref<engine::GameObject> _PrefabItem;
  // Parent of the cells, sized by the set-up.
  engine::Ref<engine::RectTransform> _Content;
  // Placed below the last group.
  engine::Ref<engine::Image> _ComingImage;
  engine::Ref<engine::ScrollRect> _ContentScrollRect;
  // Group titles of EASY, NORMAL, HARD, NIGHTMARE.
  engine::Ref<engine::Image> title01;
  engine::Ref<engine::Image> title02;
  engine::Ref<engine::Image> title03;
  engine::Ref<engine::Image> title04;
  // Cross-promotion blocks after the groups of EASY .. NIGHTMARE.
  engine::Ref<engine::GameObject> cross01;
  engine::Ref<engine::GameObject> cross02;
  engine::Ref<engine::GameObject> cross03;
  engine::Ref<engine::GameObject> cross04;
  engine::Ref<engine::GameObject> ChallengeActivityView;  // the challenge invitation
  engine::Ref<engine::Button> _BtnChallengeActivityClose;
  engine::Ref<engine::Button> _BtnChallengeActivityEnter;
  // The challenge entry, shown only while the challenge mode is on.
  engine::Ref<engine::GameObject> _TopChallengeGo;
  // Horizontal and vertical gap between cells (pixels).
  engine::Vector2 GridSpace{16, 19};

 protected:
  void Init() override { Super::Init(); }

 private:
  // Offset of the first group title below the content's top (pixels).
  static constexpr float TitleOffsetY = 80;
  // From a group's title to the top of its first row (pixels).
  static constexpr float TitleHeight = 135;
  // Advance after a group without cross-promotion block (pixels).
  static constexpr float PartDeltaH = 38;

  void SetUp();
  void SetInsets();
  void WireButtons();
  // Subscribes `effect` to the button's clicks, throttled, and closed while a transition runs when `gated`.
  void Wire(const engine::Ref<engine::Button>& button, bool gated, std::function<void()> effect);
  void Transition(const char* scene);
  void EnterNextStage();
  void OpenFreePrize();
  void EnterChallenge();
  void JudgeStartInvitation();
  static void EnterOneLevel(int _stageNo, int _level, int _index);

  std::vector<engine::Ref<presenter::StageSelectItemNew>> _ItemList;
  bool isTransition = false;
};

}  // namespace tessel::app::scene
