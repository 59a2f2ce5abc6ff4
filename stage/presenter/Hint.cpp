/*
 * Shows the stage's hint pictures page by page, each locked until coins or a video pay for it, and
 * serves as both the pause and the game-over popup. Steps that change page_ or unlocked_ call
 * Signal afterwards, and PageView redraws the popup from that state. Opening follows the static
 * type: a pause brings the resume button after a delay, while a game over picks one reward offer
 * and holds retry back until the interstitial has answered. Callbacks of ads and popups hold an
 * engine::Ref and test it, since the scene may have changed by the time they run.
 */
#include "stage/presenter/Hint.h"

#include "core/PopupParam.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/Tag.h"
#include "core/TimeScaler.h"
#include "core/UIManager.h"
#include "core/Utility.h"
#include "metagame/Roulette.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "publisher/Analytics.h"
#include "publisher/ChallengeDataManager.h"
#include "publisher/DataManager.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/RetryCountView.h"
#include "publisher/StaticOnlineParams.h"
#include "publisher/StrengthGameLogic.h"
#include "publisher/ad/AdInterstitial.h"
#include "publisher/ad/AdRectangle.h"
#include "publisher/ad/AdVideo.h"
#include "rx/Triggers.h"
#include "stage/Stage.h"
#include "stage/StageTable.h"
#include "stage/presenter/HintTemplate.h"
#include "stage/presenter/PopupSteps.h"
#include "stage/presenter/SceneReload.h"

#include <fmt/format.h>

#include <algorithm>

namespace tessel::app::action::presenter {

namespace {

using Level = scene::StageLevel;
using manager::SaveManager;
using manager::UIManager;
using utility::TimeScaler;

constexpr PelagoLogType kGaFirebase = PelagoLogType::GA | PelagoLogType::Firebase;
constexpr float kButtonDelay = 1.0f;  // seconds of game time before the resume or retry button shows

// The key that the events of one stage share: level value 2 and number 7 give "level_2_7", the
// same form GameClear uses.
std::string LevelKey(Level level, int levelNo) { return fmt::format("level_{}_{}", static_cast<int>(level), levelNo); }

void Log(std::string_view name, PelagoLogType type = kGaFirebase) {
  PelagoAnalyticsManager::Instance()->LogEvent(type, name);
}
void LogPelago(std::string_view sort, std::string_view type, std::string_view position) {
  PelagoAnalyticsManager::Instance()->LogEventByPelago(sort, type, position, "");
}
// An offer's button shown: "<event>" and ("Ad", placement, position).
void LogOffer(std::string_view event, std::string_view placement, std::string_view position = "BtnShow") {
  Log(event);
  LogPelago("Ad", placement, position);
}
void LogAllUser(Level level, int levelNo) {
  const std::string key = LevelKey(level, levelNo);
  Log("AllUser_" + key);
  LogPelago("User_Processes", key, "AllUser");
}

// Empty references are skipped in both overloads, so a prefab may lack any of these buttons or
// objects.
void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->gameObject()->SetActive(active);
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetImage(const engine::Ref<engine::Button>& button, const engine::Sprite* sprite) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
}
// Null when the button, its image or the sprite is missing. The tab wiring compares the result to
// learn whether a tab is selected.
const engine::Sprite* ImageOf(const engine::Ref<engine::Button>& button) {
  auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
  return image ? image->GetSprite() : nullptr;
}

void PlaySe(manager::SoundManager::Se se) {
  if (auto* sound = manager::SoundManager::Instance()) sound->PlaySe(se);
}

void Save() {
  if (auto* save = SaveManager::Instance()) save->Save();
}

// Points into the save data itself, so a write through it changes the save in memory; call Save to
// store it. Do not keep the pointer across a change of the vector's size. Null without a save
// manager or for a number that has no slot.
SaveManager::StageData* StageSlot(int stageNo) {
  auto* save = SaveManager::Instance();
  if (!save || stageNo < 0) return nullptr;
  auto& stages = save->Game().Stage;
  return static_cast<size_t>(stageNo) < stages.size() ? &stages[static_cast<size_t>(stageNo)] : nullptr;
}

}  // namespace

// ---- properties and small operations ----

int Hint::Coin() const {
  auto* save = SaveManager::Instance();
  return save ? save->Game().Coin : 0;
}

// Changes the balance in memory only; Spend adds the write to storage.
void Hint::SetCoin(int coin) {
  if (auto* save = SaveManager::Instance()) save->Game().Coin = coin;
}

// The one test that chooses between coins and video, used for the in-game buttons, the look of the
// release button and the release itself. It is worked out at each call, so a balance that has
// dropped below the price turns the next offer into a video. A balance equal to the price is
// enough.
bool Hint::CoinsMayPay() const {
  return MarlowLogicManager::Instance()->GetcanCostGold2ShowHint() && Coin() >= kPrice;
}

// selectedIndex counts from 1, the tab lists from 0: with page 2 of 3 and five tabs, tab 1 gets
// the selected sprite, tabs 0 and 2 the normal one, and tabs 3 and 4 are hidden.
void Hint::SetTabBtns(int selectedIndex, int pageMax) {
  for (int i = 0; i < static_cast<int>(_TabBtns.size()); ++i) {
    const auto index = static_cast<size_t>(i);
    const bool shown = i < pageMax;
    SetActive(_TabBtns[index], shown);
    if (!shown) continue;
    const bool selected = i == selectedIndex - 1;
    SetImage(_TabBtns[index], selected ? _TabSelectedSprite : _TabNormalSprite);
    // The title lists may be shorter than the tab list, so each is checked on its own. A tab shows
    // exactly one of its two titles, depending on whether it is selected.
    if (index < _tabTitle01s.size()) SetActive(_tabTitle01s[index], !selected);
    if (index < _tabTitle02s.size()) SetActive(_tabTitle02s[index], selected);
  }
}

// Hides both buttons and brings one back, so coins and video are not offered side by side. Each
// call that picks the video also logs the offer as shown.
void Hint::SetHintBtnsVisible() {
  SetActive(_BtnHint, false);
  SetActive(_BtnMoney, false);
  if (CoinsMayPay()) {
    SetActive(_BtnMoney, true);
  } else {
    SetActive(_BtnHint, true);
    LogOffer("RewardHintInGame_lightbtn_Show", "RewardHintInGame_light");
  }
}

// Run by name after the delay set in Opening. The pause starts here and not at the opening because
// the delay counts game time, which a pause would have stopped before the button could appear.
void Hint::ShowResumeBtn() {
  SetActive(_BtnResume, true);
  TimeScaler::Pause();
}

void Hint::ShowRetryBtn() { SetActive(_BtnRetry, true); }

void Hint::showNativeWithPosition() {
  engine::Camera* camera = engine::Camera::Main();
  // The ad is placed over the placeholder as the camera sees it; without either one no ad is
  // requested.
  if (!_nativeBounds || !camera) return;
  const NativeRect r = NativeRectOf(*_nativeBounds->GetRectTransform(), *camera, 0.29f, 1.13f);
  engine::Ref<Hint> self(this);
  ad::AdRectangle::Show(
      [self](bool shown) {
        if (self) self->SetNativeBoundsVisible(shown);
      },
      r.x, r.y, r.width, r.height);
}

// Hides both placeholders whichever answer the ad gives; the roulette step uses it as well.
void Hint::SetNativeBoundsVisible(bool /*isShow*/) {
  if (_nativeBounds) _nativeBounds->gameObject()->SetActive(false);
  if (_ipadNativeBounds) _ipadNativeBounds->gameObject()->SetActive(false);
}

void Hint::SetHintClickPLEvent(Level level, int levelNo) {
  const std::string key = LevelKey(level, levelNo);
  // While a challenge is on, the same stage is logged under its own key: "challenge_level_2_7"
  // instead of "level_2_7".
  LogPelago("User_Processes", ChallengeDataManager::isChallengeState ? "challenge_" + key : key, "hint");
}

// ---- pages ----

bool Hint::IsUnlocked(int page) const {
  // Pages count from 1 and the flags from 0. A page outside the list reads as locked.
  const int k = page - 1;
  return k >= 0 && k < static_cast<int>(unlocked_.size()) && unlocked_[static_cast<size_t>(k)];
}

// With pages 1 and 2 of 4 unlocked this gives 3. When none is locked it gives 1, so the result can
// be used as a page number in either case.
int Hint::FirstLockedPage() const {
  for (int page = 1; page <= pageCount_; ++page) {
    if (!IsUnlocked(page)) return page;
  }
  return 1;
}

// Judges by the picture now on screen, not by unlocked_. It therefore answers for the current page
// only after PageView has redrawn it, which is why callers use Signal first.
bool Hint::ShowsLockPicture() const { return _ImageHint && _ImageHint->GetSprite() == lockSprite_; }

int Hint::TemplatePictures() const { return template_ ? static_cast<int>(template_->Sprite.size()) : 0; }

// Marks the page for this popup object only: nothing is stored, and LoadPages starts with every
// page locked. A page outside the list changes no flag but still causes a redraw.
void Hint::Unlock(int page) {
  const int k = page - 1;
  if (k >= 0 && k < static_cast<int>(unlocked_.size())) unlocked_[static_cast<size_t>(k)] = true;
  if (_Anim) {
    // An animation stopped midway would leave the object at an odd size, so the scale is set back
    // to 1. PageView turns the animator on again for a locked page.
    _Anim->SetEnabled(false);
    _Anim->transform()->SetLocalScale({1, 1, 1});
  }
  Signal();
}

// The price of a page, saved at once.
void Hint::Spend() {
  SetCoin(Coin() - kPrice);
  Save();
}

// Draws from the current state and keeps none of its own, so it may run as often as needed.
void Hint::PageView() {
  SetTabBtns(page_, pageCount_);
  if (_TextPage) _TextPage->SetText(fmt::format("{}/{}", page_, pageCount_));
  if (pageCount_ < 2) {
    SetActive(_BtnPrev, false);
    SetActive(_BtnNext, false);
  } else {
    // With 3 pages, page 1 has only next, page 2 has both and page 3 has only previous.
    SetActive(_BtnPrev, page_ != 1);
    SetActive(_BtnNext, page_ == 1 || page_ < pageCount_);
  }
  const bool locked = !IsUnlocked(page_);
  // Needs both an unlocked page and a picture. An unlocked page without a template still gets the
  // lock sprite.
  if (!locked && TemplatePictures() > 0) {
    const int k = std::clamp(page_ - 1, 0, TemplatePictures() - 1);
    if (_ImageHint) _ImageHint->SetSprite(template_->Sprite[static_cast<size_t>(k)]);
    // Set only when a real hint picture is drawn. GameClear reads it to log the clear as one made
    // with a hint.
    MarlowUtilsTools::hasGetHintThisLevel = true;
  } else if (_ImageHint) {
    _ImageHint->SetSprite(lockSprite_);
  }
  if (locked) {
    const bool coins = CoinsMayPay();
    // Entry 0 of _ReleaseImage is the look for coins, entry 1 the look for a video. If the list is
    // too short, the button keeps its picture.
    const size_t look = coins ? 0 : 1;
    if (look < _ReleaseImage.size()) SetImage(_BtnRelease, _ReleaseImage[look]);
    if (_TextReleaseCoin) _TextReleaseCoin->gameObject()->SetActive(coins);
    if (_Anim) _Anim->SetEnabled(true);
  }
  // Without a template there is nothing to unlock, so the lock picture appears with neither the
  // release button nor the lock marker.
  const bool lockShown = locked && template_;
  SetActive(_BtnRelease, lockShown);
  SetActive(_lockedHintFlg, lockShown);
}

// A tab, next or previous: the page, the decide sound, and the offer event when a locked page shows.
void Hint::ChangePage(int page) {
  page_ = page;
  Signal();
  PlaySeDecide();
  if (!ShowsLockPicture()) return;
  if (_Type() == Type::GameOver) {
    LogOffer("RewardHintOnGameOver_BtnShow", "RewardHintOnGameOver");
  } else {
    LogOffer("RewardHintInGame_BtnShow", "RewardHintInGame");
  }
}

// ---- first frame ----

void Hint::Start() {
  if (_TextReleaseCoin) _TextReleaseCoin->SetText(fmt::format("-{}", kPrice));
  // LoadPages builds its resource name from the stage number, so the stage has to be read first.
  ReadStage();
  LoadPages();
  if (engine::GameObject* canvas = engine::GameObject::FindWithTag(Tag::Canvas::Root)) {
    stageCanvas_ = canvas->GetComponent<engine::CanvasGroup>();
  }

  SetHintBtnsVisible();
  if (auto* save = SaveManager::Instance(); save && !save->Config().IsRoulette) SetImage(_BtnFreePrize, _BtnRouletteSprite);

  // Subscribed once the pages are counted and the lock sprite is remembered, because PageView uses
  // both; the Signal that follows makes the first drawing.
  pageChanged_.Subscribe([this] { PageView(); }).AddTo(this);
  Signal();

  MarlowLogicManager* logic = MarlowLogicManager::Instance();
  // The flag is good for one offer: it is cleared as soon as the view has been asked for, whether
  // or not the player takes it.
  if (logic->canShowRetryVideoFlg) {
    engine::Ref<Hint> self(this);
    RetryCountView::Show([self] {
      if (self) self->OnRetryOfferReward();
    });
    logic->canShowRetryVideoFlg = false;
  }

  OnOpen().Subscribe([this] { Opening(); }).AddTo(this);
  OnClose().Subscribe([this] { CloseStep(); }).AddTo(this);
  WireButtons();
  Signal();
  if (_BtnNext) {
    // min and max keep the page within 1 and pageCount_. A click at the edge redraws the same page
    // and still plays the sound.
    rx::OnClickAsObservable(_BtnNext.Get()).Subscribe([this] { ChangePage(std::min(page_ + 1, pageCount_)); }).AddTo(this);
  }
  if (_BtnPrev) {
    rx::OnClickAsObservable(_BtnPrev.Get()).Subscribe([this] { ChangePage(std::max(page_ - 1, 1)); }).AddTo(this);
  }
  // ShowResumeBtn stops game time while the popup is up; in unscaled time the lock animation goes
  // on all the same.
  if (_Anim) _Anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

void Hint::ReadStage() {
  if (engine::GameObject* go = engine::GameObject::FindWithTag(Tag::Stage)) stage_ = go->GetComponent<scene::Stage>();
  if (stage_) {
    // Without a stage these fields keep their initial values, and the lookups below run on those.
    stageNo_ = stage_->StageNo();
    level_ = stage_->LevelType();
    levelNo_ = stage_->LevelNo();
  } else {
    engine::Log::Errorf("Hint: no Stage tagged \"Stage\"; the popup runs without a stage");
  }
  releaseList_ = scene::ReleaseListAfter(stageNo_, level_, levelNo_);
  // Kept for the skip button, which has to know its target and the stages to release without the
  // stage having been cleared.
  const scene::NextStage next = scene::NextStageAfter(level_, levelNo_);
  nextStageNo_ = next.stageNo;
  nextLevel_ = next.level;
  nextLevelNo_ = next.levelNo;
}

// One page, always locked, without a template (or with one that holds no picture).
void Hint::LoadPages() {
  page_ = 1;
  pageCount_ = 1;
  // One template per stage, found by name: stage 12 loads "Hint/Stage12".
  template_ = engine::Resources::Load<HintTemplate>(fmt::format("Hint/Stage{}", stageNo_));
  if (template_ && template_->Sprite.empty()) {
    engine::Log::Warningf("Hint: Hint/Stage{} has no pictures; the stage has no hint pages", stageNo_);
    // Dropping an empty template lets the rest of the code take a set template_ to mean at least
    // one picture.
    template_.Reset();
  }
  if (template_) {
    pageCount_ = static_cast<int>(template_->Sprite.size());
    // The surplus pages are not cut off: next and previous still reach them, only the tabs do not.
    if (pageCount_ > MaxPage) {
      engine::Log::Warningf("Hint: Hint/Stage{} has {} pictures; only {} have tabs", stageNo_, pageCount_, MaxPage);
    }
    SetTabBtns(1, pageCount_);
  }
  unlocked_.assign(static_cast<size_t>(pageCount_), false);
  // The lock picture is whatever the image shows at the start, so it must be remembered before the
  // first PageView replaces it.
  lockSprite_ = _ImageHint ? _ImageHint->GetSprite() : nullptr;
}

// The tabs, then the buttons: the ways out and the free prize take one click per 0.1 s, the page and
// purchase buttons every click.
void Hint::WireButtons() {
  for (size_t i = 0; i < _TabBtns.size(); ++i) {
    if (!_TabBtns[i]) continue;
    rx::OnClickAsObservable(_TabBtns[i].Get())
        .Subscribe([this, i] {
          // The selected tab carries the other sprite, so tapping it again does nothing. Tab index
          // 2 opens page 3.
          if (ImageOf(_TabBtns[i]) == _TabNormalSprite) ChangePage(static_cast<int>(i) + 1);
        })
        .AddTo(this);
  }
  // Pointers to members let one loop wire all these buttons; one that is not assigned is skipped.
  struct Wiring {
    engine::Ref<engine::Button> Hint::*button;
    void (Hint::*step)();
    bool throttled;
  };
  const Wiring kButtons[] = {
      {&Hint::_BtnResume, &Hint::OnResume, true},       {&Hint::_BtnRetry, &Hint::OnRetryClick, true},
      {&Hint::_BtnSkip, &Hint::OnSkip, true},           {&Hint::_BtnSavePoint, &Hint::OnSavePoint, true},
      {&Hint::_BtnFreePrize, &Hint::OnFreePrize, true}, {&Hint::_BtnRelease, &Hint::OnRelease, false},
      {&Hint::_BtnHint, &Hint::OnBulb, false},          {&Hint::_BtnMoney, &Hint::OnMoney, false},
  };
  for (const Wiring& wiring : kButtons) {
    engine::Button* button = (this->*wiring.button).Get();
    if (!button) continue;
    rx::Observable<rx::Unit> clicks = rx::OnClickAsObservable(button);
    if (wiring.throttled) clicks = clicks.ThrottleFirst(utility::Utility::ClickInterval);
    clicks.Subscribe([this, step = wiring.step] { (this->*step)(); }).AddTo(this);
  }
}

// ---- opening and closing ----

void Hint::Opening() {
  // All mode-dependent buttons go off first, since the previous opening may have been in the other
  // mode.
  SetActive(_BtnRetry, false);
  SetActive(_BtnResume, false);
  SetActive(_BtnSavePoint, false);
  SetActive(_BtnFreePrize, false);
  SetActive(_BtnSkip, false);
  MarlowUtilsTools::Change2NoBannerScene();
  if (_Type() == Type::Pause) {
    SetActive(failTitle, false);
    showNativeWithPosition();
    // Drops a call still waiting from before, so that one opening leads to one pause.
    CancelInvoke("ShowResumeBtn");
    Invoke("ShowResumeBtn", kButtonDelay);
  } else {
    OpenGameOverMode();
  }
}

void Hint::OpenGameOverMode() {
  SetActive(failTitle, true);
  MarlowUtilsTools::failCountN = MarlowUtilsTools::failCountN + 1;
  // Cleared before Signal, because the redraw sets it again if the page it draws is unlocked.
  MarlowUtilsTools::hasGetHintThisLevel = false;
  page_ = FirstLockedPage();
  Signal();
  // With a limit of 3, failures 1 and 2 offer the save point or the free prize, and failure 3
  // offers the skip and starts the count again at 0. The save point goes before the prize whenever
  // one has been reached.
  if (MarlowUtilsTools::failCountN < StaticOnlineParams::FailCountNOnLine) {
    if (MarlowUtilsTools::HasAchiveSavePointNo > 0) {
      SetActive(_BtnSavePoint, true);
      LogOffer("RewardSavePoint_BtnShow", "RewardSavePoint");
    } else {
      SetActive(_BtnFreePrize, true);
      LogOffer("RewardRoulettefail_BtnShow", "RewardRoulettefail");
    }
  } else {
    SetActive(_BtnSkip, true);
    MarlowUtilsTools::failCountN = 0;
    LogOffer("RewardvideoSkip_BtnShow", "RewardvideoSkip", "impression");
  }
  // Relies on the Signal above having drawn the page chosen for this opening.
  if (ShowsLockPicture()) LogOffer("RewardHintOnGameOver_BtnShow", "RewardHintOnGameOver");
  engine::Ref<Hint> self(this);
  const std::string key = LevelKey(level_, levelNo_);
  // Retry depends on this answer: SHOW is passed over, and any other status starts the delay,
  // whether or not an ad was seen.
  ad::AdInterstitial::Show(static_cast<int>(level_), levelNo_, key, [self](PelagoIntersitialStatus status) {
    if (self && status != PelagoIntersitialStatus::SHOW) self->OnInterstitialAnswer();
  });
  Log(key + "_fail");
  Log(key + "_finish");
  LogPelago("User_Processes", key, "finish");
  LogPelago("User_Processes", key, "fail");
  Log("All_Levels_Finish", PelagoLogType::Pelago);
}

void Hint::OnInterstitialAnswer() {
  showNativeWithPosition();
  // A second answer restarts the delay instead of leaving two calls waiting.
  CancelInvoke("ShowRetryBtn");
  Invoke("ShowRetryBtn", kButtonDelay);
}

// The delayed buttons belong to this opening: a closed popup neither pauses the game nor shows them later.
void Hint::CloseStep() {
  CancelInvoke("ShowResumeBtn");
  CancelInvoke("ShowRetryBtn");
  TimeScaler::Resume();
  PlaySeCancel();
}

void Hint::OpenUnlockedPause(bool paidWithCoins) {
  // The shared end of the bulb, coin and retry-offer steps: unlocks the first locked page and
  // opens the popup on it. The type has to be set before Show, since Opening reads it to choose
  // the mode.
  Set_Type(Type::Pause);
  page_ = FirstLockedPage();
  Unlock(page_);
  if (paidWithCoins) {
    Spend();
    // The balance has just changed, so coins may no longer pay and the in-game buttons are chosen
    // anew at once. After a video this waits until the popup closes.
    SetHintBtnsVisible();
  }
  const bool refreshHud = !paidWithCoins;
  UIManager* popups = UIManager::Instance();
  if (!popups) return;
  auto param = std::make_shared<core::PopupParam>();
  engine::Ref<Hint> self(this);
  param->SetClose([self, refreshHud] {
    // Comes before the test of self, because the game has to run on even if this popup no longer
    // exists.
    TimeScaler::Resume();
    if (!self) return;
    if (self->stage_) self->stage_->SetIsTapHud(true);
    ad::AdRectangle::Hide();
    if (refreshHud) self->SetHintBtnsVisible();
  });
  popups->Show("Hint", param);
}

// ---- buttons ----

void Hint::OnBulb() {
  if (stage_) stage_->SetIsTapHud(true);
  PlaySe(manager::SoundManager::Se::VcPause);
  Log(LevelKey(level_, levelNo_) + "_hint");
  SetHintClickPLEvent(level_, levelNo_);
  engine::Ref<Hint> self(this);
  // Nothing is unlocked until the video calls back; if it does not, the popup stays as it was.
  ad::AdVideo::Show("RewardHintInGame_light", [self] {
    if (self) self->OpenUnlockedPause(false);
  });
}

void Hint::OnMoney() {
  if (stage_) stage_->SetIsTapHud(true);
  PlaySe(manager::SoundManager::Se::VcPause);
  Log(LevelKey(level_, levelNo_) + "_hint");
  SetHintClickPLEvent(level_, levelNo_);
  // Same course as the bulb, but paid with coins, so it opens at once instead of waiting for a
  // video.
  OpenUnlockedPause(true);
}

void Hint::OnRetryOfferReward() {
  // The offer goes away first, then the reward is treated like that of the bulb's video.
  RetryCountView::Hide();
  if (stage_) stage_->SetIsTapHud(true);
  OpenUnlockedPause(false);
}

void Hint::OnRelease() {
  Log(LevelKey(level_, levelNo_) + "_hint");
  SetHintClickPLEvent(level_, levelNo_);
  // Remembered by value, because page_ may change while the video runs and the unlock belongs to
  // the page it was asked for.
  const int page = page_;
  if (CoinsMayPay()) {
    Unlock(page);
    Spend();
    return;
  }
  engine::Ref<Hint> self(this);
  ad::AdVideo::Show(_Type() == Type::GameOver ? "RewardHintOnGameOver" : "RewardHintInGame", [self, page] {
    if (self) self->Unlock(page);
  });
}

void Hint::OnResume() {
  // Time starts again through the close event: CloseStep resumes it and drops a resume button
  // still waiting.
  Close();
  MarlowUtilsTools::ChangeSceneShowBanner();
}

void Hint::OnRetryClick() {
  Analytics::Adbrix::Retention("Retry");
  Analytics::GameAnalytics::NewProgressionEvent(Analytics::GameAnalytics::Status::Fail, LevelName(level_),
                                                fmt::format("{:04}", levelNo_), "Level_Progress");
  PlaySe(manager::SoundManager::Se::Decide);
  const std::string key = LevelKey(level_, levelNo_);
  Log(key + "_retry");
  Log(key + "_fail_retry");
  Log("AllUser_" + key);
  LogPelago("User_Processes", key, "AllUser");
  LogPelago("User_Processes", key, "retry");
  LogPelago("User_Processes", key, "fail_retry");
  // Only after a failure: a plain retry gives up the save point reached in that attempt, so it is
  // not offered again at the next failure.
  if (_Type() == Type::GameOver) {
    MarlowLogicManager::Instance()->Check2ShowRetryView();
    MarlowUtilsTools::HasAchiveSavePointNo = 0;
    ad::AdRectangle::Hide();
  }
  RestartStage();
  StopStageInput();
  MarlowUtilsTools::ChangeSceneShowBanner();
  StrengthGameLogic::Instance()->SetNewLevelStart(false, false);
}

void Hint::OnSkip() {
  PlaySe(manager::SoundManager::Se::Decide);
  engine::Ref<Hint> self(this);
  ad::AdVideo::Show("RewardvideoSkip", [self] {
    if (!self) return;
    // 0 means the table has no further stage. Leaving here keeps the save data and the flags as
    // they were.
    if (self->nextStageNo_ <= 0) {
      engine::Log::Errorf("Hint: the stage table has no stage after level {} number {}; the skip goes nowhere",
                          static_cast<int>(self->level_), self->levelNo_);
      return;
    }
    MarlowUtilsTools::hasGetHintThisLevel = false;
    MarlowUtilsTools::HasAchiveSavePointNo = 0;
    if (auto* save = SaveManager::Instance()) save->Game().StartPlayStageNo = self->nextStageNo_;
    // Skipping resets the check point and releases stages but leaves IsClear alone, so a later
    // real clear of this stage still counts as its first in GameClear.
    if (auto* slot = StageSlot(self->stageNo_)) slot->CheckPointNo = 0;
    for (int stageNo : self->releaseList_) {
      if (auto* slot = StageSlot(stageNo)) slot->IsRelease = true;
    }
    // Stored before the scene change, so the new starting stage and the released stages are on
    // record when the next scene loads.
    Save();
    engine::Time::SetTimeScale(1);
    LogAllUser(self->nextLevel_, self->nextLevelNo_);
    if (auto* scenes = manager::SceneManager::Instance()) scenes->Change(fmt::format("Stage{}", self->nextStageNo_), true);
    MarlowUtilsTools::ChangeSceneShowBanner();
    StrengthGameLogic::Instance()->SetNewLevelStart(true, true);
    self->StopStageInput();
  });
}

void Hint::OnSavePoint() {
  PlaySe(manager::SoundManager::Se::Decide);
  engine::Ref<Hint> self(this);
  ad::AdVideo::Show("RewardSavePoint", [self] {
    if (!self) return;
    // The number goes into the slot and is saved before the static is cleared and the stage
    // reloaded; in another order the save point would be lost. A plain retry does not write it.
    if (auto* slot = StageSlot(self->stageNo_)) slot->CheckPointNo = MarlowUtilsTools::HasAchiveSavePointNo;
    Save();
    MarlowUtilsTools::HasAchiveSavePointNo = 0;
    self->RestartStage();
    MarlowUtilsTools::ChangeSceneShowBanner();
    StrengthGameLogic::Instance()->SetNewLevelStart(true, false);
    LogAllUser(self->level_, self->levelNo_);
    self->StopStageInput();
  });
}

void Hint::OnFreePrize() {
  engine::Ref<Hint> self(this);
  // The roulette opens only if the offer calls back, and only if this popup still exists then.
  OfferRoulette("RewardRoulettefail", [self] {
    if (self) self->OpenRoulette();
  });
}

void Hint::OpenRoulette() {
  // Takes the native ad and its placeholders off the screen before the roulette comes up; the
  // callback after it only logs.
  ad::AdRectangle::Hide();
  SetNativeBoundsVisible(false);
  scene::Roulette::Show("RewardRoulettefail", [] { engine::Log::Infof("Hint: back from the roulette"); });
}

// Set directly: a pause still counted ends with this scene's keeper.
void Hint::RestartStage() {
  engine::Time::SetTimeScale(1);
  SceneReload::ReloadStage(*this);
}

void Hint::StopStageInput() {
  if (stageCanvas_) stageCanvas_->SetInteractable(false);
}

void Hint::VisitFields(engine::FieldVisitor& visitor) {
  // Covers the references and sprites set up in the editor. The page, the unlocked flags and the
  // loaded template are made anew in Start and so are left out.
  Super::VisitFields(visitor);
  visitor.Field("_TextPage", _TextPage);
  visitor.Field("_BtnNext", _BtnNext);
  visitor.Field("_BtnPrev", _BtnPrev);
  visitor.Field("_BtnRelease", _BtnRelease);
  visitor.Field("_BtnResume", _BtnResume);
  visitor.Field("_BtnRetry", _BtnRetry);
  visitor.Field("_BtnSavePoint", _BtnSavePoint);
  visitor.Field("_BtnSkip", _BtnSkip);
  visitor.Field("_BtnFreePrize", _BtnFreePrize);
  engine::Sprite::ListField(visitor, "_ReleaseImage", _ReleaseImage);
  visitor.Field("_TextReleaseCoin", _TextReleaseCoin);
  visitor.Field("_ImageHint", _ImageHint);
  visitor.Field("_Anim", _Anim);
  visitor.Field("_nativeBounds", _nativeBounds);
  visitor.Field("_ipadNativeBounds", _ipadNativeBounds);
  engine::Sprite::Field(visitor, "_BtnRouletteSprite", _BtnRouletteSprite);
  visitor.Field("_BtnHint", _BtnHint);
  visitor.Field("_BtnMoney", _BtnMoney);
  visitor.Field("_TabBtns", _TabBtns);
  visitor.Field("_tabTitle01s", _tabTitle01s);
  visitor.Field("_tabTitle02s", _tabTitle02s);
  engine::Sprite::Field(visitor, "_TabSelectedSprite", _TabSelectedSprite);
  engine::Sprite::Field(visitor, "_TabNormalSprite", _TabNormalSprite);
  visitor.Field("failTitle", failTitle);
  visitor.Field("_lockedHintFlg", _lockedHintFlg);
  visitor.Field("tempNativeBounds", tempNativeBounds);
}

// Invoke and CancelInvoke reach the delayed buttons by these names, so the strings used in
// Opening, OnInterstitialAnswer and CloseStep must stay the same as here.
TESSEL_REGISTER(Hint, {
  c.Method("ShowResumeBtn", &Hint::ShowResumeBtn);
  c.Method("ShowRetryBtn", &Hint::ShowRetryBtn);
  c.Method("OnRetry", &Hint::OnRetry);
})

}  // namespace tessel::app::action::presenter
