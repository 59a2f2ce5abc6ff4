#pragma once
// Stage: the controller of a stage scene "Stage{N}", on the scene's root object tagged "Stage". As it wakes
// it works out its stage number from the scene name and its level from the active stage table, records the
// stage as the one play started from and, on the very first entry, the progression start (saved once), keeps
// the coin label current and runs the frame rate at 60 until it is destroyed (then 30). On its first frame
// it fires the start events, then every check-point entry of the saved check point, then colours the
// background by level. It also holds what the rest of the stage shares: the control lock, the HUD-tap flag
// (cleared after every frame's updates) and the star coins collected in this attempt.
//
// Scenes that break its expectations (a stage number missing from the table or past the last save slot, a
// level without a colour) are logged and the step is skipped.

#include "core/Base.h"
#include "core/SaveManager.h"
#include "core/StageLevel.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/TutorialPanelView.h"

#include <string>
#include <vector>

namespace tessel::app::scene {

class Stage : public Base {
  TESSEL_COMPONENT(Stage, Base)

 public:
  // The difficulty levels (no member has the value 0).
  using Level = StageLevel;

  // Background colour of one level.
  struct LevelColor {
    Level _Level = Level::EASY;
    engine::Color _Color;
    void VisitFields(engine::FieldVisitor& visitor);
  };
  // Objects set active or inactive together.
  struct Active {
    std::vector<engine::Ref<engine::GameObject>> _TargetList;
    bool _Value = false;
    void VisitFields(engine::FieldVisitor& visitor);
  };
  // What one check point restores: events first, then activations.
  struct CheckPoint {
    int _No = 0;
    std::vector<Active> _ActiveList;
    std::vector<engine::Ref<engine::GameObject>> _Action;
    void VisitFields(engine::FieldVisitor& visitor);
  };

  // Stage slots of the save data; stage numbers index them.
  static constexpr int MaxStage = 500;
  // Frame rate while a stage scene is loaded, and the rest of the game's.
  static constexpr int kStageFrameRate = 60;
  static constexpr int kGameFrameRate = 30;

  // The largest level value (4) and its level, NIGHTMARE.
  static int MaxLevelNum();
  static Level LastLevel();
  // A level number for attribution analytics: EASY 3, NORMAL 5, HARD 7, NIGHTMARE 8, else 0.
  static int AdbrixLevelNum(Level level);

  int StageNo() const { return _StageNo; }
  void SetStageNo(int stageNo) { _StageNo = stageNo; }
  // While true the on-screen control buttons are not interactable; Stage never writes it.
  bool IsDisableControl() const { return _IsDisableControl; }
  void SetIsDisableControl(bool disable) { _IsDisableControl = disable; }
  // A HUD button was tapped in the current frame.
  bool IsTapHud() const { return _IsTapHud; }
  void SetIsTapHud(bool tapped) { _IsTapHud = tapped; }
  // Star-coin kinds collected in this attempt, in pickup order.
  std::vector<int>& GetStarCoin() { return _GetStarCoin; }
  Level LevelType() const { return _LevelType; }
  int LevelNo() const { return _LevelNo; }

  // Appends this attempt's star coins to the stage's saved list (duplicates kept); does not save.
  void SaveGetStarCoin();

  // Fires the start events, restores the saved check point, colours the background, sets the tutorial hands
  // (and opens each tutorial panel once ever, with the tutorial switch on).
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Image> _Bg;
  engine::Ref<engine::Text> _TextCoin;
  std::vector<LevelColor> _LevelColor;
  std::vector<engine::Ref<engine::Image>> StarCoin;  // the HUD's star-coin images, by kind
  engine::Ref<engine::GameObject> tutorialRightHand_Level1;
  engine::Ref<engine::GameObject> tutorialRightHand_Level2;
  engine::Ref<engine::GameObject> tutorialJumpHand;
  engine::Ref<TutorialPanelView> tutorialPane;  // its tutorials open through the panel's own Show
  std::vector<CheckPoint> _CheckPointList;
  std::vector<engine::Ref<engine::GameObject>> _StartAct;

 protected:
  // Stage number and level, starting stage, first entry, HUD-tap clearing, frame rate, coin label.
  void Init() override;

 private:
  static constexpr const char* Prefix = "Stage";

  // The stage's save slot; null when the number is past the slots or there is no save manager.
  manager::SaveManager::StageData* Slot() const;
  void ReadStageNo();
  void ReadLevel();
  void RecordFirstEntry();
  void RestoreCheckPoint(int checkPointNo);
  void ColourBackground();
  void ShowTutorialHands();

  int _StageNo = 1;
  bool _IsDisableControl = false;
  bool _IsTapHud = false;
  std::vector<int> _GetStarCoin;
  Level _LevelType = Level::DEBUG;
  int _LevelNo = 0;
  bool _HasSlot = false;  // the stage number indexes a save slot
};

}  // namespace tessel::app::scene
