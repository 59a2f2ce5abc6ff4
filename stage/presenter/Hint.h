#pragma once
// Hint: the hint popup of a stage, opened by the name "Hint". A stage has up to three hint pages (the
// pictures of its template "Hint/Stage{0}"); each page is unlocked for the current scene visit by 100
// coins or a rewarded video. Two modes:
// - Pause: opened from the HUD's hint buttons during play. The game runs on behind it for 1 s, then it
//   pauses and the resume button shows; a close within that second leaves the game running.
// - GameOver: opened by the game-over relay, with the failure title, the retry button 1 s after the
//   interstitial answer, and one offer: the save point reached in this play, else the free prize; once the
//   failures on the stage reach the online limit the skip offer takes its place and the count starts again.
// It also drives the two HUD hint buttons (a video bulb, and a coin button while coins may pay).
//
// Every way out of the stage (retry, skip, save point) sets the time scale to 1 and makes the stage canvas
// stop taking input.

#include "core/StageLevel.h"
#include "stage/presenter/UIBase.h"
#include "engine/Engine.h"
#include "engine/PerWorld.h"
#include "engine/render/Sprite.h"
#include "rx/Subject.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace tessel::app::scene {
class Stage;
}  // namespace tessel::app::scene

namespace tessel::app::action::presenter {

class HintTemplate;

class Hint : public UIBase {
  TESSEL_COMPONENT(Hint, UIBase)

 public:
  enum class Type { Pause = 0, GameOver = 1 };

  // Page tabs; a template holds at most this many pictures.
  static constexpr int MaxPage = 3;
  // Coins a page costs.
  static constexpr int kPrice = 100;

  // The popup's mode; Pause at launch, kept across scene loads, set by whoever opens the popup.
  static Type _Type() { return type_; }
  static void Set_Type(Type type) { type_ = type; }

  // The saved coins (0 without a save manager); setting does not save.
  int Coin() const;
  void SetCoin(int coin);

  // Tab i (0..2) shows exactly when i < pageMax; the tab of page `selectedIndex` looks selected.
  void SetTabBtns(int selectedIndex, int pageMax);
  // The HUD buttons: the coin button while coins may pay, else the video bulb.
  void SetHintBtnsVisible();
  // Shows the resume button and pauses the game; run by name 1 s after a pause-mode opening.
  void ShowResumeBtn();
  // Shows the retry button; run by name 1 s after the game-over interstitial answer.
  void ShowRetryBtn();
  // Places the native advertisement over the native frame (pixels, top edge from the top of the screen).
  void showNativeWithPosition();
  // The native advertisement's answer: both native frames are hidden, whatever it says.
  void SetNativeBoundsVisible(bool isShow);
  // The publisher's hint-click event for the stage (level value, number within the level).
  static void SetHintClickPLEvent(scene::StageLevel level, int levelNo);
  // Does nothing; nothing calls it.
  void OnRetry() {}

  // The first-frame set-up: the price, the stage, the release list, the template, the HUD buttons, the
  // page view, the retry offer when due, and the buttons.
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Text> _TextPage;  // "{page}/{count}"
  engine::Ref<engine::Button> _BtnNext;
  engine::Ref<engine::Button> _BtnPrev;
  engine::Ref<engine::Button> _BtnRelease;    // unlocks the shown page
  engine::Ref<engine::Button> _BtnResume;     // pause mode: close and play on
  engine::Ref<engine::Button> _BtnRetry;      // game-over mode: restart the stage
  engine::Ref<engine::Button> _BtnSavePoint;  // offer: restart from the save point
  engine::Ref<engine::Button> _BtnSkip;       // offer: skip to the next stage
  engine::Ref<engine::Button> _BtnFreePrize;  // offer: the prize roulette
  std::vector<const engine::Sprite*> _ReleaseImage;  // the unlock button's look: 0 pay with coins, 1 video
  engine::Ref<engine::Text> _TextReleaseCoin;        // the price, "-100"
  engine::Ref<engine::Image> _ImageHint;             // the page picture; its first sprite is the lock picture
  engine::Ref<engine::Animator> _Anim;               // animates the unlock button, in real time
  engine::Ref<engine::Image> _nativeBounds;          // where the native advertisement goes
  engine::Ref<engine::Image> _ipadNativeBounds;
  const engine::Sprite* _BtnRouletteSprite = nullptr;  // the free-prize look while the free roulette is due
  engine::Ref<engine::Button> _BtnHint;   // HUD bulb: a page for a video
  engine::Ref<engine::Button> _BtnMoney;  // HUD coin button: a page for 100 coins
  std::vector<engine::Ref<engine::Button>> _TabBtns;         // MaxPage entries
  std::vector<engine::Ref<engine::GameObject>> _tabTitle01s;  // per tab: title when not selected
  std::vector<engine::Ref<engine::GameObject>> _tabTitle02s;  // per tab: title when selected
  const engine::Sprite* _TabSelectedSprite = nullptr;
  const engine::Sprite* _TabNormalSprite = nullptr;
  engine::Ref<engine::GameObject> failTitle;       // game-over mode's title
  engine::Ref<engine::GameObject> _lockedHintFlg;  // lock marker of a locked page
  engine::Ref<engine::Image> tempNativeBounds;     // not read

 private:
  static constexpr const char* Prefix = "retry_10";  // not read
  static inline engine::PerWorld<Type> type_{[] { return Type::Pause; }};

  // The stage, its level and number, the release list and the next stage.
  void ReadStage();
  // The template's pictures, the page count, the unlock flags and the lock picture.
  void LoadPages();
  void WireButtons();
  // Coins may pay for a page: the online switch allows it and at least kPrice coins are saved.
  bool CoinsMayPay() const;
  bool IsUnlocked(int page) const;
  int FirstLockedPage() const;
  bool ShowsLockPicture() const;
  int TemplatePictures() const;
  void Unlock(int page);
  void Spend();
  void Signal() { pageChanged_.OnNext(rx::Unit{}); }
  void PageView();
  void ChangePage(int page);

  void Opening();
  void OpenGameOverMode();
  void OnInterstitialAnswer();
  void CloseStep();
  // Opens a pause-mode hint on the first locked page, unlocked (for 100 coins, saved at once, when
  // `paidWithCoins`); its close callback gives the pause back, and refreshes the HUD buttons after a video.
  void OpenUnlockedPause(bool paidWithCoins);
  void OnBulb();
  void OnMoney();
  void OnRetryOfferReward();
  void OnRelease();
  void OnResume();
  void OnRetryClick();
  void OnSkip();
  void OnSavePoint();
  void OnFreePrize();
  void OpenRoulette();
  // Time scale 1, and the stage reloads one frame later.
  void RestartStage();
  // Every way out: the stage canvas stops taking input.
  void StopStageInput();

  engine::Ref<scene::Stage> stage_;
  int stageNo_ = 0;
  scene::StageLevel level_ = scene::StageLevel::EASY;
  int levelNo_ = 0;
  std::vector<int> releaseList_;
  int nextStageNo_ = 0;
  scene::StageLevel nextLevel_ = scene::StageLevel::EASY;
  int nextLevelNo_ = 0;

  int page_ = 1;
  int pageCount_ = 1;
  std::vector<bool> unlocked_;
  engine::Ref<HintTemplate> template_;
  const engine::Sprite* lockSprite_ = nullptr;
  engine::Ref<engine::CanvasGroup> stageCanvas_;
  rx::Subject<rx::Unit> pageChanged_;
};

}  // namespace tessel::app::action::presenter
