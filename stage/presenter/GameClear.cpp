/*
 * Runs the end of a cleared stage as a chain of callbacks. Start finds the tagged stage, canvas
 * and HUD and works out the next stage and the release list, on which saving and the way to the
 * next stage depend. Opening asks for the interstitial, logs, takes over the HUD buttons and
 * saves; the ad's answer leads to AfterInterstitial, which grows the gift bar and hands over to
 * RevealGift or straight to the native ad. Ad and tween callbacks hold an engine::Ref and test it,
 * since the popup may be gone when they run; button subscriptions are tied to it by AddTo.
 */
#include "stage/presenter/GameClear.h"

#include "core/Changer.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/Tag.h"
#include "core/TextData.h"
#include "core/UIManager.h"
#include "core/Utility.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "metagame/Roulette.h"
#include "publisher/Analytics.h"
#include "publisher/DataManager.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/StrengthGameLogic.h"
#include "publisher/StrengthRewardDataManager.h"
#include "publisher/ad/AdInterstitial.h"
#include "publisher/ad/AdRectangle.h"
#include "publisher/ad/AdVideo.h"
#include "rx/Triggers.h"
#include "stage/Stage.h"
#include "stage/StageTable.h"
#include "stage/presenter/Hub.h"
#include "stage/presenter/PopupSteps.h"
#include "stage/presenter/SceneReload.h"
#include "tween/DOTween.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

namespace tessel::app::action::presenter {

using manager::SaveManager;
using Level = GameClear::Level;

namespace {

constexpr int kGaAndFirebase = 17;
constexpr int kPelagoLog = 32;
// Shared by the offer and by the roulette itself, so both steps carry the same placement.
constexpr std::string_view kRoulettePlacement = "RewardRoulette";

// `format` with the level's value in {0} and the number within the level in {1}.
std::string Pair(std::string_view format, Level level, int levelNo) {
  // The pattern is a parameter, not a compile-time constant, so fmt needs it wrapped in runtime().
  // "level_{0}_{1}" with level value 2 and number 7 gives "level_2_7".
  return fmt::format(fmt::runtime(format), static_cast<int>(level), levelNo);
}

PelagoAnalyticsManager& Log() { return *PelagoAnalyticsManager::Instance(); }

// An empty reference is skipped, so a prefab may leave any of these objects unassigned.
void SetActive(const engine::Ref<engine::GameObject>& target, bool active) {
  if (engine::GameObject* go = target.Get()) go->SetActive(active);
}

// Null for an empty reference, which lets callers test and use the object in one if statement.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& component) {
  T* c = component.Get();
  return c ? c->gameObject() : nullptr;
}

// Null both when no object carries the tag and when the tagged object lacks the component, so each
// user of the result has to test it.
template <class T>
T* FindTagged(std::string_view tag) {
  engine::GameObject* go = engine::GameObject::FindWithTag(tag);
  return go ? go->GetComponent<T>() : nullptr;
}

void PlayDecide() {
  if (manager::SoundManager* sound = manager::SoundManager::Instance()) sound->PlaySe(manager::SoundManager::Se::Decide);
}

}  // namespace

// ---- first frame ----------------------------------------------------------------------------------------

void GameClear::Start() {
  Super::Start();
  stageCanvas_ = FindTagged<engine::CanvasGroup>(Tag::Canvas::Root);
  stage_ = FindTagged<scene::Stage>(Tag::Stage);
  hub_ = FindTagged<Hub>(Tag::Canvas::Hud);
  // Copied once. Without a stage the fields keep their defaults (0, DEBUG, 0), and SaveResult
  // tests stage_ so that those defaults are not written to the save data.
  if (scene::Stage* stage = stage_.Get()) {
    stageNo_ = stage->StageNo();
    level_ = stage->LevelType();
    levelNo_ = stage->LevelNo();
  } else {
    engine::Log::Errorf("GameClear: no stage controller tagged {}; the clear is not recorded", Tag::Stage);
  }
  // Both read the stage fields copied above, so they must come after that block.
  WorkOutReleaseList();
  WorkOutNextStage();

  if (engine::Button* next = _BtnNext.Get()) {
    // The filter stands before First: a tap made while the table has no next stage is dropped and
    // does not use up the single tap that First lets through.
    rx::OnClickAsObservable(next)
        .Where([this](const rx::Unit&) { return nextStageNo_ > 0; })
        .First()
        .Subscribe([this] {
          NextStep();
          StopStageInput();
        })
        .AddTo(this);
  }
  SaveManager* save = SaveManager::Instance();
  if (save && !save->Config().IsRoulette && _BtnRouletteSprite) {
    if (auto* image = _BtnRoulette ? _BtnRoulette->GetComponent<engine::Image>() : nullptr) {
      image->SetSprite(_BtnRouletteSprite);
    }
  }
  // Three buttons share one wiring; each entry pairs a button with the member function its click
  // runs.
  struct Throttled {
    engine::Button* button;
    void (GameClear::*step)();
  };
  for (const Throttled& t : {Throttled{_BtnRoulette.Get(), &GameClear::RouletteStep},
                             Throttled{_BtnShop.Get(), &GameClear::ShopStep},
                             Throttled{getBigRewardBtn.Get(), &GameClear::ClaimGift}}) {
    if (!t.button) continue;
    // ThrottleFirst takes a click and drops those that follow within ClickInterval. Unlike First
    // it lets the button work again later, since these steps do not leave the stage for good.
    rx::OnClickAsObservable(t.button)
        .ThrottleFirst(utility::Utility::ClickInterval)
        .Subscribe([this, step = t.step] { (this->*step)(); })
        .AddTo(this);
  }
  // Subscribed here rather than in Opening so that it also answers before the popup has opened.
  // RetryStep tells the two cases apart by hasOpenGameClearViewFlg.
  if (engine::Button* retry = hub_ ? hub_->_BtnRetry.Get() : nullptr) {
    rx::OnClickAsObservable(retry).First().Subscribe([this] { RetryStep(); }).AddTo(this);
  }
  OnClose().Subscribe([this](OpenCloseType) { hasOpenGameClearViewFlg = false; }).AddTo(this);
  // Opening runs for every open event, so work meant to happen once per scene needs a guard of its
  // own, as homeWired_ gives the home button.
  OnOpen().Subscribe([this](OpenCloseType) { Opening(); }).AddTo(this);
  if (engine::GameObject* share = ObjectOf(_BtnShare)) share->SetActive(false);
}

void GameClear::WorkOutReleaseList() { releaseList_ = scene::ReleaseListAfter(stageNo_, level_, levelNo_); }

void GameClear::WorkOutNextStage() {
  // Fills the next-stage fields from the table; relies on level_ and levelNo_ being set already.
  const scene::NextStage next = scene::NextStageAfter(level_, levelNo_);
  nextLevel_ = next.level;
  nextLevelNo_ = next.levelNo;
  // The end of a level normally leads into the next one; only the end of the last level makes the
  // Next button unresponsive.
  if (next.levelEnded && level_ == scene::Stage::LastLevel()) {
    if (engine::Button* button = _BtnNext.Get()) button->SetInteractable(false);
  }
  nextStageNo_ = next.stageNo;
  // 0 stands for a stage the table does not have. The test of stage_ avoids a second message when
  // Start has already reported the missing controller.
  if (nextStageNo_ == 0 && stage_) {
    engine::Log::Warningf("GameClear: the stage table has no {} {} after stage {}; Next stays disabled",
                          LevelName(nextLevel_), nextLevelNo_, stageNo_);
  }
}

// ---- opening --------------------------------------------------------------------------------------------

void GameClear::Opening() {
  // Set ahead of the ad request, so a retry tap from here on counts as coming from the popup.
  hasOpenGameClearViewFlg = true;
  SetMarkers(false);
  // Hidden anew at each opening; ShowNextBtn brings it back after the ad has answered.
  if (engine::GameObject* next = ObjectOf(_BtnNext)) next->SetActive(false);
  MarlowUtilsTools::Change2NoBannerScene();
  engine::Ref<GameClear> self(this);
  // SHOW is passed over and any other status moves on, so the popup does not depend on how the ad
  // ended, only on its answering.
  ad::AdInterstitial::Show(static_cast<int>(level_), levelNo_, Pair("level_{0}_{1}", level_, levelNo_),
                           [self](PelagoIntersitialStatus status) {
                             if (self && status != PelagoIntersitialStatus::SHOW) self->AfterInterstitial();
                           });
  Log().LogEvent(kGaAndFirebase, "RewardRoulette_BtnShow");
  Log().LogEventByPelago("Ad", "RewardRoulette", "BtnShow", "");
  if (scene::Stage* stage = stage_.Get()) stage->SaveGetStarCoin();
  TakeOverHudButtons();

  const std::string pair = Pair("level_{0}_{1}", level_, levelNo_);
  Log().LogEvent(kGaAndFirebase, pair + "_success");
  Log().LogEvent(kGaAndFirebase, pair + "_finish");
  Log().LogEventByPelago("User_Processes", pair, "finish", "");
  Log().LogEventByPelago("User_Processes", pair, "success", "");
  Log().LogEvent(kPelagoLog, "All_Levels_Finish");
  // Hint sets this flag when it draws an unlocked picture. It has to be read here, before the
  // reset just below.
  if (*MarlowUtilsTools::hasGetHintThisLevel) {
    Log().LogEvent(kGaAndFirebase, pair + "_success_hint");
    Log().LogEventByPelago("User_Processes", pair, "success_hint", "");
  }
  // Both values live outside this popup and belong to the stage just ended. A HasAchiveSavePointNo
  // above 0 is what makes the hint popup offer its save-point button after a failure.
  MarlowUtilsTools::hasGetHintThisLevel = false;
  MarlowUtilsTools::HasAchiveSavePointNo = 0;

  engine::Button* home = hub_ ? hub_->_BtnHome.Get() : nullptr;
  if (home && !homeWired_) {
    // Once per scene visit, however often the popup opens: the home step runs once.
    homeWired_ = true;
    rx::OnClickAsObservable(home).First().Subscribe([this] { HomeStep(); }).AddTo(this);
  }
  SaveResult();
  // The subject exists only once OnStream has been called; before that nobody can be listening.
  if (_StreamOpen) _StreamOpen->OnNext(rx::Unit{});
}

// Keeps the two pairs opposite to each other, so a due gift and the "X" look are not on screen
// together.
void GameClear::SetMarkers(bool giftDue) {
  SetActive(rewardBig, giftDue);
  SetActive(rewardSmall, giftDue);
  SetActive(rewardBigX, !giftDue);
  SetActive(rewardSmallX, !giftDue);
}

void GameClear::TakeOverHudButtons() {
  // Moves the HUD's home and retry buttons into the popup and ends the behaviour they had during
  // play. Without a HUD the popup simply has neither button.
  if (!hub_) return;
  const float shopY = _BtnShop ? _BtnShop->transform()->Position().y : 0.0f;
  for (engine::Button* button : {hub_->_BtnHome.Get(), hub_->_BtnRetry.Get()}) {
    if (!button) continue;
    engine::Transform* t = button->transform();
    t->SetParent(transform());
    t->SetAsLastSibling();
    if (_BtnShop) {
      // Read after SetParent and written back in world space, with only the height replaced: a
      // button at (120, 900, 0) beside a shop button at height 300 ends at (120, 300, 0).
      const engine::Vector3 p = t->Position();
      t->SetPosition({p.x, shopY, p.z});
    }
  }
  if (engine::Button* home = hub_->_BtnHome.Get()) {
    // Ends the subscription of the button's own Changer, which leaves the tap to HomeStep.
    if (auto* changer = home->GetComponent<scene::Changer>()) changer->_Disposable().Dispose();
  }
  if (engine::Button* retry = hub_->_BtnRetry.Get()) {
    // Likewise for retry: from now on only RetryStep answers, whereas during play both it and
    // SceneReload do.
    if (auto* reload = retry->GetComponent<SceneReload>()) reload->_Disposable().Dispose();
  }
}

void GameClear::SaveResult() {
  SaveManager* save = SaveManager::Instance();
  // Without a stage the numbers are still the defaults, and going on would mark stage 0 as
  // cleared.
  if (!save || !stage_) return;
  // IsReview goes out with the Save at the end, so clearing EASY 5 again, even in a later run,
  // does not ask a second time.
  if (level_ == Level::EASY && levelNo_ == 5 && !save->Config().IsReview) {
    if (manager::UIManager* ui = manager::UIManager::Instance()) ui->ShowReview(this);
    save->Config().IsReview = true;
    PelagoUtils::AddReviewLog();
  }
  auto& stages = save->Game().Stage;
  // With no next stage in the table the starting stage stays this one: play never starts from stage 0.
  if (nextStageNo_ > 0) save->Game().StartPlayStageNo = nextStageNo_;
  // A stage number without a slot is only logged; the starting stage and the released stages are
  // still saved below.
  if (stageNo_ >= 0 && static_cast<size_t>(stageNo_) < stages.size()) {
    SaveManager::StageData& slot = stages[static_cast<size_t>(stageNo_)];
    // Tested before IsClear is set, so only the first clear of a stage sends the progression
    // event. The number is padded to four digits: 7 becomes "0007".
    if (!slot.IsClear) {
      Analytics::GameAnalytics::NewProgressionEvent(Analytics::GameAnalytics::Status::Complete, LevelName(level_),
                                                    fmt::format("{:04}", levelNo_), "Level_Progress");
    }
    slot.IsRelease = true;
    slot.IsClear = true;
    // One key per EASY stage: number 3 stores 1 under "EasyStageClearNo_3".
    if (level_ == Level::EASY) PelagoUtils::SavePlayerPrefsIntByKeyValue(fmt::format("{0}_{1}", "EasyStageClearNo", levelNo_), 1);
    slot.CheckPointNo = 0;
  } else {
    engine::Log::Errorf("GameClear: stage {} has no save slot; its clear is not stored", stageNo_);
  }
  // The list may name stages beyond the stored slots; such entries are skipped and the others
  // still released.
  for (int stageNo : releaseList_) {
    if (stageNo >= 0 && static_cast<size_t>(stageNo) < stages.size()) stages[static_cast<size_t>(stageNo)].IsRelease = true;
  }
  // The only write to storage here, after all the changes above, so they are stored together.
  save->Save();
}

// ---- after the interstitial: the gift progress ----------------------------------------------------------

void GameClear::AfterInterstitial() {
  // Scheduled first, so every path below, with or without a gift, ends with Next on screen.
  Invoke("ShowNextBtn", kNextDelay);
  StrengthRewardDataManager* gifts = StrengthRewardDataManager::Instance();
  // Read before CheckBigReward and again after it, so that the bar can grow from the old count to
  // the new one. A count of 7 starts it at 7 % 5 = 2, that is 2 / 5 = 0.4.
  const int before = gifts->PassLevelsValue();
  if (engine::Slider* bar = progressBar.Get()) bar->SetValue(static_cast<float>(before % kGiftEvery) / kGiftEvery);
  SetActive(bigRewardFx, false);
  // The key names the stage, for example "level_1_3_success". When the check says no, the bar
  // stays where it was put and the native ad is asked for at once.
  if (!gifts->CheckBigReward(Pair("level_{0}_{1}_success", level_, levelNo_))) {
    SetMarkers(false);
    showNativeWithPosition();
    return;
  }
  const int p = gifts->PassLevelsValue();
  // A multiple of five has remainder 0 but must show a full bar: 10 gives 1.0, while 8 gives 3 / 5
  // = 0.6.
  const float end = p % kGiftEvery == 0 ? 1.0f : static_cast<float>(p % kGiftEvery) / kGiftEvery;
  engine::Slider* bar = progressBar.Get();
  // With no bar there is no tween and so no OnComplete; the gift step is run directly instead of
  // being lost.
  if (!bar) {
    RevealGift();
    return;
  }
  engine::Ref<engine::Slider> barRef(bar);
  engine::Ref<GameClear> self(this);
  // The tween runs over many frames, so getter and setter test the slider each time. SetLink ends
  // the tween together with this object.
  tween::DOTween::To([barRef] { return barRef ? barRef->Value() : 0.0f; },
                     [barRef](float v) {
                       if (barRef) barRef->SetValue(v);
                     },
                     end, kProgressSec)
      .SetLink(gameObject())
      .OnComplete([self] {
        if (self) self->RevealGift();
      });
}

void GameClear::RevealGift() {
  StrengthRewardDataManager* gifts = StrengthRewardDataManager::Instance();
  // The gift panel and the native ad take turns: with no gift the ad is asked for now, otherwise
  // it waits until ClaimGift.
  if (!gifts->HasBigReward()) {
    showNativeWithPosition();
    return;
  }
  SetMarkers(true);
  // The index is the running number of the gift: after 10 counted clears it is 10 / 5 = 2.
  const RewardItem item = gifts->GetRewardItemByIndex(gifts->PassLevelsValue() / kGiftEvery);
  // All three pictures go off first, so one left from an earlier gift of another kind cannot stay
  // beside the new one.
  SetActive(coinObj, false);
  SetActive(strengthObj, false);
  if (engine::GameObject* skin = ObjectOf(skinObj)) skin->SetActive(false);
  manager::DataManager* data = manager::DataManager::Instance();
  if (data && skinObj) {
    // For a skin gift rewardValue is compared with the row's Type. The loop runs for the other
    // kinds too, where a sprite set by chance does no harm because the skin object stays inactive.
    // If several rows match, the last one wins.
    for (const data::DataShop::Data& row : data->_DataShop.Order) {
      if (static_cast<int>(row.Type) == item.rewardValue) skinObj->SetSprite(row.IdleSprite);
    }
  }
  engine::Text* tips = rewardTipsText.Get();
  // The term is editor text: only its "{0}" is filled, whatever other braces it holds.
  auto withValue = [&item](const char* term) {
    std::string text = utility::TextData::Get(term);
    const std::string value = std::to_string(item.rewardValue);
    // The search goes on behind the inserted number. With the value 50, "+{0} ({0})" becomes "+50
    // (50)".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
      text.replace(at, 3, value);
    }
    return text;
  };
  switch (item.type) {
    case RewardItem::RewardType::Coin:
      if (tips) tips->SetText(withValue(rewardCoin));
      SetActive(coinObj, true);
      break;
    case RewardItem::RewardType::Physical:
      if (tips) tips->SetText(withValue(rewardStrength));
      SetActive(strengthObj, true);
      break;
    case RewardItem::RewardType::Skin:
      // The skin term is used as it stands, since a skin has no amount to fill in.
      if (tips) tips->SetText(utility::TextData::Get(rewardSkin));
      if (engine::GameObject* skin = ObjectOf(skinObj)) skin->SetActive(true);
      break;
  }
  // Shown last, when text and picture are already those of this gift.
  SetActive(bigRewardFx, true);
}

void GameClear::ClaimGift() {
  StrengthRewardDataManager* gifts = StrengthRewardDataManager::Instance();
  // Gives the gift, then hides the panel and asks for the native ad that RevealGift held back.
  gifts->GiveReward();
  SetActive(bigRewardFx, false);
  showNativeWithPosition();
  Log().LogEventByPelago("User_Action", "physical", fmt::format("success_{0}", gifts->PassLevelsValue() / kGiftEvery), "");
}

void GameClear::ShowNextBtn() {
  if (engine::GameObject* next = ObjectOf(_BtnNext)) next->SetActive(true);
}

// ---- ways out -------------------------------------------------------------------------------------------

void GameClear::NextStep() {
  // These events name the stage being entered, not the one just cleared.
  const std::string pair = Pair("level_{0}_{1}", nextLevel_, nextLevelNo_);
  Log().LogEvent(kGaAndFirebase, "AllUser_" + pair);
  Log().LogEventByPelago("User_Processes", pair, "AllUser", "");
  if (manager::SceneManager* scenes = manager::SceneManager::Instance()) {
    // The subscription in Start lets a tap through only when nextStageNo_ is above 0, so the name
    // is that of a stage in the table: 12 gives "Stage12".
    scenes->Change(fmt::format("Stage{0}", nextStageNo_), true);
  }
  MarlowUtilsTools::ChangeSceneShowBanner();
  StrengthGameLogic::Instance()->SetNewLevelStart(true, true);
}

void GameClear::RetryStep() {
  // One step serves both the popup and the HUD during play. Only a tap during play may bring up
  // the retry view and is logged as a stage retry click; the same flag goes on to SetNewLevelStart
  // at the end.
  const bool fromPopup = hasOpenGameClearViewFlg;
  if (!fromPopup) {
    MarlowLogicManager::Instance()->Check2ShowRetryView();
    Log().LogEventByPelago("stage", "retry", "click", "");
  }
  PlayDecide();
  scene::Stage* stage = stage_.Get();
  // Asks the live stage first and falls back on the numbers copied in Start.
  const std::string pair = stage ? Pair("level_{0}_{1}", stage->LevelType(), stage->LevelNo()) : Pair("level_{0}_{1}", level_, levelNo_);
  Log().LogEvent(kGaAndFirebase, pair + "_retry");
  Log().LogEvent(kGaAndFirebase, "AllUser_" + pair);
  Log().LogEventByPelago("User_Processes", pair, "AllUser", "");
  Log().LogEventByPelago("User_Processes", pair, "retry", "");
  // Ends any slow-down or pause before the reload, so the stage starts again at normal speed.
  engine::Time::SetTimeScale(1);
  // Through the stage's one reload funnel: during play the HUD's reload component answers the same tap.
  SceneReload::ReloadStage(*this);
  StopStageInput();
  MarlowUtilsTools::ChangeSceneShowBanner();
  StrengthGameLogic::Instance()->SetNewLevelStart(fromPopup, true);
}

void GameClear::HomeStep() {
  Log().LogEvent(kGaAndFirebase, "RewardRoulettestart_BtnShow");
  Log().LogEventByPelago("Ad", "RewardRoulettestart", "BtnShow", "");
  Log().LogEventByPelago("User_Action", "Home", "click", "");
  PlayDecide();
  if (manager::SceneManager* scenes = manager::SceneManager::Instance()) {
    // The select screen is chosen by the manager at run time, so its scene name must not be fixed
    // here.
    scenes->Change(MarlowLogicManager::Instance()->GetSelectSceneNameByGroup(), true);
  }
  StopStageInput();
}

void GameClear::StopStageInput() {
  // Nothing here turns the input back on: the callers are the steps that leave or reload the
  // stage.
  if (engine::CanvasGroup* canvas = stageCanvas_.Get()) canvas->SetInteractable(false);
}

// ---- roulette, shop and the native ad -------------------------------------------------------------------

void GameClear::RouletteStep() {
  engine::Ref<GameClear> self(this);
  // OfferRoulette decides when the callback runs, and the popup may have been destroyed by then.
  OfferRoulette(kRoulettePlacement, [self] {
    if (self) self->OpenRoulette();
  });
}

void GameClear::OpenRoulette() {
  // The native ad and its placeholder are taken away first so that they do not stay up with the
  // roulette. The callback below only logs; nothing brings the ad back on return.
  ad::AdRectangle::Hide();
  SetNativeBoundsVisible(false);
  scene::Roulette::Show(std::string(kRoulettePlacement), [] { engine::Log::Info("GameClear: back from the roulette"); });
}

void GameClear::ShopStep() {
  // Unlike the ways out, this leaves the stage canvas accepting input and can be used again after
  // the click interval.
  if (manager::SceneManager* scenes = manager::SceneManager::Instance()) scenes->Change("Shop", false);
  SetNativeBoundsVisible(false);
}

void GameClear::SetNativeBoundsVisible(bool) {
  if (engine::GameObject* bounds = ObjectOf(_nativeBounds)) bounds->SetActive(false);
}

void GameClear::showNativeWithPosition() {
  engine::Image* bounds = _nativeBounds.Get();
  engine::Camera* camera = engine::Camera::Main();
  auto* rect = bounds ? bounds->GetComponent<engine::RectTransform>() : nullptr;
  // Position and size come from the placeholder as the camera sees it; lacking either, no ad is
  // requested and the popup carries on without it.
  if (!rect || !camera) return;
  const NativeRect r = NativeRectOf(*rect, *camera, 0.27f, 1.1f);
  engine::Ref<GameClear> self(this);
  ad::AdRectangle::Show([self](bool shown) {
    if (self) self->SetNativeBoundsVisible(shown);
  }, r.x, r.y, r.width, r.height);
}

// ---- result stream --------------------------------------------------------------------------------------

rx::Observable<rx::Unit> GameClear::OnStream() {
  // Made on the first call and kept, so all callers share one subject. A subject does not replay,
  // so an opening that came before the subscription is not heard.
  if (!_StreamOpen) _StreamOpen = std::make_unique<rx::Subject<rx::Unit>>();
  return *_StreamOpen;
}

void GameClear::VisitFields(engine::FieldVisitor& visitor) {
  // The strings are the keys of the fields and must keep matching the stored data. Values worked
  // out at run time, such as the next stage and the release list, are not visited.
  Super::VisitFields(visitor);
  visitor.Field("_BtnNext", _BtnNext);
  visitor.Field("_BtnShare", _BtnShare);
  visitor.Field("_BtnRoulette", _BtnRoulette);
  visitor.Field("_BtnShop", _BtnShop);
  engine::Sprite::Field(visitor, "_BtnRouletteSprite", _BtnRouletteSprite);
  visitor.Field("_StarCoin", _StarCoin);
  engine::Sprite::Field(visitor, "_StarCoinSprite", _StarCoinSprite);
  visitor.Field("_nativeBounds", _nativeBounds);
  visitor.Field("progressBar", progressBar);
  visitor.Field("bigRewardFx", bigRewardFx);
  visitor.Field("getBigRewardBtn", getBigRewardBtn);
  visitor.Field("rewardTipsText", rewardTipsText);
  visitor.Field("coinObj", coinObj);
  visitor.Field("strengthObj", strengthObj);
  visitor.Field("skinObj", skinObj);
  visitor.Field("RewardProgressObj", RewardProgressObj);
  visitor.Field("rewardBig", rewardBig);
  visitor.Field("rewardBigX", rewardBigX);
  visitor.Field("rewardSmall", rewardSmall);
  visitor.Field("rewardSmallX", rewardSmallX);
  visitor.Field("hasOpenGameClearViewFlg", hasOpenGameClearViewFlg);
}

// Makes these methods callable by name: the string in Invoke("ShowNextBtn", ...) must match the
// one registered here, so a rename has to change both.
TESSEL_REGISTER(GameClear, {
  c.Method("ShowNextBtn", &GameClear::ShowNextBtn);
  c.Method("showNativeWithPosition", &GameClear::showNativeWithPosition);
  c.Method("SetNativeBoundsVisible", &GameClear::SetNativeBoundsVisible);
})

}  // namespace tessel::app::action::presenter
