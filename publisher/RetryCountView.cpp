/*
 * Runs the countdown offer and the pause that goes with it. Show makes the view and takes one
 * pause; Update drains the ring and calls Hide at the limit. Hide and OnDestroy both go through
 * GiveBackPause, whose flag lets only the first of them resume the game.
 */
#include "publisher/RetryCountView.h"

#include "core/TimeScaler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/MarlowLogicManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoViewTemplate.h"
#include "publisher/ad/AdVideo.h"

using tessel::utility::TimeScaler;

namespace {

engine::PerWorld<engine::Ref<RetryCountView>> s_retryCountView;
engine::PerWorld<std::function<void()>> s_callback;

RetryCountView* Live() { return PelagoViewTemplate::Live(s_retryCountView->Get()); }

}  // namespace

bool RetryCountView::IsOpening() { return Live() != nullptr; }

void RetryCountView::Show(std::function<void()> rewardAction) {
  if (IsOpening()) return;
  engine::GameObject* go = PelagoViewTemplate::Instantiate("Pelago/RetryCountView");
  RetryCountView* view = go ? go->GetComponent<RetryCountView>() : nullptr;
  // Leaves before pausing, so a failed creation cannot leave the game paused with no view to
  // resume it.
  if (!view) return;
  TimeScaler::Pause();
  view->holdsPause_ = true;
  view->keeper_.Reset(TimeScaler::Instance());
  s_retryCountView->Reset(view);
  *s_callback = std::move(rewardAction);
  PelagoAnalyticsManager::Instance()->LogEventByPelago("Ad", "hint", "impression", "");
}

void RetryCountView::Hide() {
  RetryCountView* view = Live();
  if (!view) return;
  view->GiveBackPause();
  PelagoViewTemplate::Close(view->gameObject());
  s_retryCountView->Reset(nullptr);
}

void RetryCountView::GiveBackPause() {
  if (!holdsPause_) return;
  // Cleared whether or not the keeper still exists, so a second call does nothing.
  holdsPause_ = false;
  if (keeper_.Get()) TimeScaler::Resume();
}

void RetryCountView::OnRewardClick() {
  tessel::ad::AdVideo::Show("RewardRetryCount", [] {
    // The action is looked up when the video's callback runs, not captured at the click; an empty
    // one is skipped.
    if (*s_callback) (*s_callback)();
  });
  PelagoAnalyticsManager::Instance()->LogEventByPelago("Ad", "hint", "click", "");
}

void RetryCountView::Start() {
  realPassedTime2Startup = engine::Time::RealtimeSinceStartup();
  if (engine::Image* ring = progressImg.Get()) ring->SetFillAmount(1);
}

void RetryCountView::Update() {
  float elapsed = engine::Time::RealtimeSinceStartup() - realPassedTime2Startup;
  float limit = MarlowLogicManager::Instance()->AutoCloseRetryTime;
  // With a limit of 5 and 2 seconds gone the fill is 1 - 2/5 = 0.6. A limit of 0 skips the
  // division, and the line below then closes the view on its first update.
  if (engine::Image* ring = progressImg.Get()) ring->SetFillAmount(limit > 0 ? 1 - elapsed / limit : 0);
  // Hide closes the registered view, so another instance must not trigger it.
  if (elapsed >= limit && s_retryCountView->Get() == this) Hide();
}

void RetryCountView::OnDestroy() {
  // Covers a view destroyed without Hide; after Hide the flag is already clear.
  GiveBackPause();
  if (s_retryCountView->Get() == this) s_retryCountView->Reset(nullptr);
}

void RetryCountView::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("rewardBtn", rewardBtn);
  visitor.Field("closeBtn", closeBtn);
  visitor.Field("tipsText", tipsText);
  visitor.Field("progressImg", progressImg);
}

TESSEL_REGISTER(RetryCountView, {
  c.Method("OnRewardClick", &RetryCountView::OnRewardClick);
  c.Method("OnCloseClick", &RetryCountView::OnCloseClick);
})
