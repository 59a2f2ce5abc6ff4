/*
 * Keeps a single rating prompt and routes its two buttons. Show records the root and how it was
 * opened; the go button reports, opens the store page and then closes through the cancel path.
 */
#include "publisher/ReviewView.h"

#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoUtils.h"
#include "publisher/PelagoViewTemplate.h"

namespace {

engine::PerWorld<engine::Ref<engine::GameObject>> s_popup;
engine::PerWorld<bool> isAutoShow;

}  // namespace

bool ReviewView::IsOpen() {
  engine::GameObject* popup = s_popup->Get();
  // A prompt whose destroy is pending counts as closed, so a new one can open in the same frame.
  return popup && !popup->IsDestroyPending();
}

void ReviewView::Show(bool _isAutoShow) {
  if (IsOpen()) return;
  s_popup->Reset(PelagoViewTemplate::Instantiate("Pelago/ReviewView"));
  isAutoShow = _isAutoShow;
}

void ReviewView::OnGoReivew() {
  PelagoUtils::AddReviewLog();
  PelagoUtils::OpenReviewURL();
  if (isAutoShow) PelagoAnalyticsManager::Instance()->LogEvent(17, "Rate_click2");
  OnCancel();
}

void ReviewView::OnCancel() {
  PelagoViewTemplate::Close(s_popup->Get() ? s_popup->Get() : gameObject());
  s_popup->Reset(nullptr);
}

TESSEL_REGISTER(ReviewView, {
  c.Method("OnGoReivew", &ReviewView::OnGoReivew);
  c.Method("OnCancel", &ReviewView::OnCancel);
})
