/*
 * Redraws the hearts count and countdown from StrengthDataManager on every update, and opens the
 * hearts dialog on a tap. It keeps no hearts state of its own, and it reports its start and its
 * taps as analytics events.
 */
#include "publisher/StrengthBar.h"

#include "publisher/NoEnoughStrengthView.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/StrengthDataManager.h"

#include <fmt/format.h>

void StrengthBar::Start() {
  PelagoAnalyticsManager::Instance()->LogEventByPelago("User_Action", "physical1", "impression", "");
}

void StrengthBar::Update() {
  StrengthDataManager* hearts = StrengthDataManager::Instance();
  // The count is not clamped to the limit, so 20 hearts with a limit of 10 read "20/10".
  if (strengthValue) strengthValue->SetText(fmt::format("{}/{}", hearts->StrengthValue(), hearts->AutoRestoreStrengthLimit));
  if (lastTimeText) lastTimeText->SetText(hearts->GetLastTimeShowText());
}

void StrengthBar::OnStrengthBarClick() {
  NoEnoughStrengthView::Show(NoEnoughStrengthView::StrengthViewType::NormalView);
  PelagoAnalyticsManager::Instance()->LogEventByPelago("User_Action", "physical1", "click", "");
}

void StrengthBar::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("strengthValue", strengthValue);
  visitor.Field("lastTimeText", lastTimeText);
}

TESSEL_REGISTER(StrengthBar, { c.Method("OnStrengthBarClick", &StrengthBar::OnStrengthBarClick); })
