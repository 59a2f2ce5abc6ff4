/*
 * Runs the panel as a small step machine. Show creates the panel and leaves the tutorial type in
 * _mType, from which Start later picks the first step. GoToStep then sets the dots, tip, animator
 * and close button for a step, and leaves in tutorialStepIndex the step that follows. The panel
 * reference and the type are kept per world outside the object, so the static methods can reach
 * them.
 */
#include "publisher/TutorialPanelView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "publisher/ABTestManager.h"
#include "publisher/PelagoAnalyticsManager.h"
#include "publisher/PelagoViewTemplate.h"

#include <array>
#include <string_view>

namespace {

engine::PerWorld<engine::Ref<TutorialPanelView>> s_tutorialPanelView;
engine::PerWorld<TutorialPanelView::TutorialType> _mType{[] { return TutorialPanelView::TutorialType::Scene01Type; }};

// The last step of the first tutorial, and the last one that has a dot.
constexpr int kLastDotStep = 3;
constexpr int kLastStep = 4;
// Indexed by step number, so the order must follow the steps.
constexpr std::array<std::string_view, kLastStep + 1> kStepTriggers{"goLeft", "goRight", "goJump", "goTips",
                                                                    "goRunAndJump"};

TutorialPanelView* Live() { return PelagoViewTemplate::Live(s_tutorialPanelView->Get()); }

void SetActive(engine::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// An empty reference, or one whose target is gone, is skipped, so a panel may lack some of its
// parts.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* target = ref.Get()) SetActive(target->gameObject(), active);
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) { SetActive(ref.Get(), active); }

// Everything in `list` off but entry `on` (none for -1).
template <class T>
void ShowOnly(const std::vector<engine::Ref<T>>& list, int on) {
  for (std::size_t k = 0; k < list.size(); ++k) SetActive(list[k], static_cast<int>(k) == on);
}

}  // namespace

bool TutorialPanelView::IsOpen() { return Live() != nullptr; }

void TutorialPanelView::Show(TutorialType type) {
  if (!*ABTestManager::isShowTutorial || IsOpen()) return;
  engine::GameObject* go = PelagoViewTemplate::Instantiate("Pelago/TutorialPanelView");
  TutorialPanelView* view = go ? go->GetComponent<TutorialPanelView>() : nullptr;
  if (!view) return;
  s_tutorialPanelView->Reset(view);
  *_mType = type;
}

void TutorialPanelView::Hide() {
  TutorialPanelView* view = Live();
  if (!view) return;
  PelagoViewTemplate::Close(view->gameObject());
  s_tutorialPanelView->Reset(nullptr);
}

void TutorialPanelView::Start() { GoToStep(*_mType == TutorialType::Scene02Type ? kLastStep : 0); }

void TutorialPanelView::GoToStep(int i) {
  // Step 3 passes through this block and the later close-button line: the button is hidden here
  // and then shown again, so the two must stay in this order.
  if (i <= kLastDotStep) {
    ShowOnly(greenDotsArr, i);
    SetActive(dotsObj, true);
    SetActive(closeBtn, false);
  }
  ShowOnly(bellowTipsArr, i);
  if (engine::Animator* ani = tutorialAni.Get()) ani->SetTrigger(kStepTriggers[static_cast<std::size_t>(i)]);
  if (i >= kLastDotStep) SetActive(closeBtn, true);
  // Step 4 has no dot of its own, so the whole row goes off.
  if (i == kLastStep) {
    SetActive(dotsObj, false);
    ShowOnly(greenDotsArr, -1);
  }
  tutorialStepIndex = i + 1;
}

void TutorialPanelView::NextTutorialBtnClick() {
  // After step 2 the index is 3, so a tap shows step 3; that leaves 4, and the next tap closes.
  // The second tutorial stands at 5 from the start, so its first tap closes.
  if (tutorialStepIndex <= kLastDotStep) {
    GoToStep(tutorialStepIndex);
  } else {
    CloseTutorialBtnClick();
  }
}

void TutorialPanelView::CloseTutorialBtnClick() {
  PelagoAnalyticsManager::Instance()->LogEventByPelago("Basic", "guide",
                                                       *_mType == TutorialType::Scene02Type ? "2" : "1", "");
  Hide();
}

void TutorialPanelView::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("closeBtn", closeBtn);
  visitor.Field("tutorialAni", tutorialAni);
  visitor.Field("greenDotsArr", greenDotsArr);
  visitor.Field("bellowTipsArr", bellowTipsArr);
  visitor.Field("dotsObj", dotsObj);
  visitor.Field("tutorialStepAniKey", tutorialStepAniKey);
}

TESSEL_REGISTER(TutorialPanelView, {
  c.Method("NextTutorialBtnClick", &TutorialPanelView::NextTutorialBtnClick);
  c.Method("CloseTutorialBtnClick", &TutorialPanelView::CloseTutorialBtnClick);
  c.Method("FullBtnClick", &TutorialPanelView::FullBtnClick);
})
