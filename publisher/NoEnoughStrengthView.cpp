/*
 * Opens, fills and closes the hearts dialog, with the open object, its type and the open flag kept
 * in per-world statics. Show pauses the game and creates the view; Start and Update then read
 * s_viewType to choose the texts. pauseHeld_ records that a view owes a Resume, so Hide and
 * OnDestroy can both release the pause without resuming twice. The reward button goes through the
 * ad layer and comes back to GrantReward.
 */
#include "publisher/NoEnoughStrengthView.h"

#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/StrengthDataManager.h"
#include "publisher/ad/AdVideo.h"

#include <fmt/format.h>

#include <string>

namespace {

using tessel::utility::TextData;
using tessel::utility::TimeScaler;

NoEnoughStrengthView* OpenView() {
  // An object already marked for destruction counts as closed, even while the reference still
  // reaches it.
  engine::GameObject* go = NoEnoughStrengthView::s_enoughStrength->Get();
  return go && !go->IsDestroyPending() ? go->GetComponent<NoEnoughStrengthView>() : nullptr;
}

std::string Placement(NoEnoughStrengthView::StrengthViewType type) {
  return type == NoEnoughStrengthView::StrengthViewType::NormalView ? "physical1" : "physical2";
}

}  // namespace

void NoEnoughStrengthView::Show(StrengthViewType _viewType) {
  if (isOpening && OpenView()) return;
  // Loaded before the pause, so a missing template returns without leaving the game paused.
  engine::GameObject* original = engine::Resources::Load(kTemplate);
  if (!original) {
    engine::Log::Warningf("NoEnoughStrengthView: no template {}", kTemplate);
    return;
  }
  TimeScaler::Pause();
  engine::GameObject* go = engine::Instantiate(original);
  go->transform()->SetLocalScale({1, 1, 1});
  // From here the view owns the pause and gives it back through ReleasePause.
  if (auto* view = go->GetComponent<NoEnoughStrengthView>()) view->pauseHeld_ = true;
  s_enoughStrength->Reset(go);
  isOpening = true;
  s_viewType = _viewType;
  PelagoAnalyticsManager::Instance()->LogEventByPelago("User_Action", Placement(_viewType), "show", "");
}

void NoEnoughStrengthView::Hide() {
  if (NoEnoughStrengthView* view = OpenView()) {
    // Destroying the object leads to OnDestroy, which calls ReleasePause again and finds
    // pauseHeld_ already false.
    view->ReleasePause();
    view->gameObject()->SetActive(false);
    engine::Destroy(view->gameObject());
  }
  s_enoughStrength->Reset(nullptr);
  isOpening = false;
}

void NoEnoughStrengthView::OnCloseClick() { Hide(); }

void NoEnoughStrengthView::OnRewardClick() {
  // With no video ready, the hearts come once the player confirms the notice.
  tessel::ad::AdVideo::Show(Placement(s_viewType), &GrantReward, false, {}, &GrantReward);
}

void NoEnoughStrengthView::GrantReward() { StrengthDataManager::Instance()->AddStrength(AdRewardStrengthNum, false, 0); }

void NoEnoughStrengthView::Start() {
  if (s_viewType == StrengthViewType::NormalView) {
    if (viewTitle) viewTitle->SetText(TextData::Get(MoreStrength));
    if (tips) tips->SetText("");
  } else {
    if (viewTitle) viewTitle->SetText(TextData::Get(NoStrengthTitle));
    ShowTips();
  }
}

void NoEnoughStrengthView::Update() {
  // The countdown changes while the dialog is open, so its text is rebuilt every frame. The
  // NormalView type keeps the empty tips set in Start.
  if (s_viewType == StrengthViewType::NoEnoughStrengthView) ShowTips();
}

void NoEnoughStrengthView::ShowTips() {
  if (!tips) return;
  const std::string countdown = StrengthDataManager::Instance()->GetLastTimeShowText();
  // An empty countdown clears the line, so the label never stands alone without a time.
  tips->SetText(countdown.empty() ? std::string() : fmt::format("{}: {}", TextData::Get(AutoRestoreTime), countdown));
}

void NoEnoughStrengthView::OnDestroy() {
  // Matters for a view destroyed without Hide, which would otherwise leave the game paused.
  ReleasePause();
  isOpening = false;
}

void NoEnoughStrengthView::ReleasePause() {
  if (!pauseHeld_) return;
  pauseHeld_ = false;
  TimeScaler::Resume();
}

void NoEnoughStrengthView::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("rewardBtn", rewardBtn);
  visitor.Field("closeBtn", closeBtn);
  visitor.Field("tips", tips);
  visitor.Field("viewTitle", viewTitle);
}

TESSEL_REGISTER(NoEnoughStrengthView, {
  c.Method("OnCloseClick", &NoEnoughStrengthView::OnCloseClick);
  c.Method("OnRewardClick", &NoEnoughStrengthView::OnRewardClick);
})
