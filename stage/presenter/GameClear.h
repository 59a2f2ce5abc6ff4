#pragma once
// GameClear: the popup that ends a cleared stage. It sits below the stage canvas tagged "Canvas/Root" on the
// object tagged "GameClear/Root" and opens by name one second after the goal. Each opening asks for an
// interstitial, saves the result once (the stage cleared, its check point reset, the next stage as the
// starting stage, the next three stages of the table released), logs the clear, takes over the HUD's home
// and retry buttons and, after EASY stage 5, asks once for a review. Once the interstitial has answered it
// shows the progress toward the every-fifth-clear gift and, 1.5 s of game time later, the Next button.
// Beside Next it offers retry and home (the HUD's buttons), the prize roulette and the skin shop. From the
// stage's first frame it also answers the HUD retry button during play.
//
// Every way out (Next, retry, home) answers its first tap only and makes the stage canvas stop taking
// input. One retry tap reloads the stage once, though during play the HUD's own reload component answers
// it too.

#include "core/IObservableDefault.h"
#include "core/StageLevel.h"
#include "engine/Engine.h"
#include "engine/PerWorld.h"
#include "rx/Subject.h"
#include "rx/Unit.h"
#include "stage/presenter/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace tessel::app::scene {
class Stage;
}  // namespace tessel::app::scene

namespace tessel::app::action::presenter {

class Hub;

class GameClear : public UIBase, public core::IObservableDefault {
  TESSEL_COMPONENT(GameClear, UIBase)

 public:
  using Level = scene::StageLevel;

  // Nothing reads or writes it.
  static inline engine::PerWorld<int> _ShowCount;

  // Localized terms of the gift text; the coin and heart terms take the amount in "{0}".
  static constexpr const char* rewardSkin = "RewardSkin";
  static constexpr const char* rewardStrength = "RewardStrength";
  static constexpr const char* rewardCoin = "RewardGold";
  // Seconds of game time from the interstitial's answer to the Next button.
  static constexpr float kNextDelay = 1.5f;
  // Seconds the progress bar takes to grow after a first clear.
  static constexpr float kProgressSec = 0.6f;
  // First clears per gift.
  static constexpr int kGiftEvery = 5;

  // One item at each opening, right after the result is saved; never completes.
  rx::Observable<rx::Unit> OnStream() override;
  // Shows Next; run by name after the interstitial step.
  void ShowNextBtn();
  // Asks for the native ad over `_nativeBounds`.
  void showNativeWithPosition();
  // Hides `_nativeBounds`, whatever `isShow` says (the native ad's callback).
  void SetNativeBoundsVisible(bool isShow);

  // True from an opening until the popup closes.
  bool HasOpenGameClearView() const { return hasOpenGameClearViewFlg; }
  // The stage Next leads to, worked out on the first frame; 0 when the table has no such stage.
  int NextStageNo() const { return nextStageNo_; }
  Level NextLevel() const { return nextLevel_; }
  int NextLevelNo() const { return nextLevelNo_; }
  // The stages this clear releases (at most three).
  const std::vector<int>& ReleaseList() const { return releaseList_; }

  // Works out the next stage and the release list and wires the buttons (the HUD retry button at once).
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> _BtnNext;
  engine::Ref<engine::Button> _BtnShare;     // hidden on the first frame
  engine::Ref<engine::Button> _BtnRoulette;
  engine::Ref<engine::Button> _BtnShop;      // its world height is where the HUD buttons go
  const engine::Sprite* _BtnRouletteSprite = nullptr;  // the roulette button while the free spin is still due
  std::vector<engine::Ref<engine::Image>> _StarCoin;   // not read
  const engine::Sprite* _StarCoinSprite = nullptr;     // not read
  engine::Ref<engine::Image> _nativeBounds;  // where the native ad goes
  engine::Ref<engine::Slider> progressBar;   // 0..1 toward the next gift
  engine::Ref<engine::GameObject> bigRewardFx;  // the gift panel
  engine::Ref<engine::Button> getBigRewardBtn;
  engine::Ref<engine::Text> rewardTipsText;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> strengthObj;
  engine::Ref<engine::Image> skinObj;
  engine::Ref<engine::GameObject> RewardProgressObj;  // not read
  // The plain pair shows while a gift is due, the "X" pair otherwise.
  engine::Ref<engine::GameObject> rewardBig;
  engine::Ref<engine::GameObject> rewardBigX;
  engine::Ref<engine::GameObject> rewardSmall;
  engine::Ref<engine::GameObject> rewardSmallX;

 private:
  void WorkOutNextStage();
  void WorkOutReleaseList();
  void Opening();
  void AfterInterstitial();
  void RevealGift();
  void ClaimGift();
  void TakeOverHudButtons();
  void SaveResult();
  void NextStep();
  void RetryStep();
  void HomeStep();
  void RouletteStep();
  void OpenRoulette();
  void ShopStep();
  void StopStageInput();
  void SetMarkers(bool giftDue);

  bool hasOpenGameClearViewFlg = false;
  std::unique_ptr<rx::Subject<rx::Unit>> _StreamOpen;
  engine::Ref<engine::CanvasGroup> stageCanvas_;
  engine::Ref<scene::Stage> stage_;
  engine::Ref<Hub> hub_;
  int stageNo_ = 0;
  Level level_ = Level::DEBUG;
  int levelNo_ = 0;
  std::vector<int> releaseList_;
  int nextStageNo_ = 0;
  Level nextLevel_ = Level::DEBUG;
  int nextLevelNo_ = 0;
  bool homeWired_ = false;
};

}  // namespace tessel::app::action::presenter
