// The resource templates of the publisher's views: their objects, texts and the wiring of their buttons.

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "publisher/PopupView.h"
#include "publisher/RetryCountView.h"
#include "publisher/ReviewView.h"
#include "publisher/TutorialPanelView.h"

#include <fmt/format.h>

namespace {

using engine::GameObject;

// The views are closed through their root alone, so each part has to hang somewhere below it.
GameObject* Child(GameObject* parent, std::string name) { return GameObject::Create(std::move(name), parent->transform()); }

// Returns the text component rather than its object, as the views' text fields take it; the
// tutorial tips go back to the object with gameObject().
engine::Text* Label(GameObject* parent, std::string name) { return Child(parent, std::move(name))->AddComponent<engine::Text>(); }

// A button calling `method` on `target`'s components.
GameObject* Button(GameObject* parent, std::string name, GameObject* target, std::string method) {
  GameObject* go = Child(parent, std::move(name));
  // The call is bound by name, so the string has to match one registered with c.Method in the
  // target's TESSEL_REGISTER block; rename a handler in both places.
  go->AddComponent<engine::Button>()->onClick().AddPersistentCall(target, std::move(method));
  // The object is returned, not the button: PopupView switches whole objects on and off, while the
  // other views fetch the Button component from it.
  return go;
}

// Builds the one-button and the two-button layout side by side; PopupView::Show picks one by
// activating its objects. The path has to equal the one that Show instantiates.
const engine::TemplateRegistration kPopupView("Pelago/PopupView", [] {
  GameObject* root = GameObject::Create("PopupView");
  auto* view = root->AddComponent<PopupView>();
  view->descriptionText.Reset(Label(root, "Description"));
  view->closeButton.Reset(Button(root, "CloseButton", root, "OnClose"));
  view->yesBtn01.Reset(Button(root, "YesBtn01", root, "OnOK"));
  // Both yes buttons call OnOK, so the callback runs the same way in either layout.
  GameObject* yes = Button(root, "YesBtn02", root, "OnOK");
  view->yesBtn02.Reset(yes);
  // The label hangs below its button, so it is hidden and shown along with it.
  view->yes02Text.Reset(Label(yes, "Text"));
  // Cancel shares OnClose with the close button; neither of them runs the callback.
  GameObject* cancel = Button(root, "CancelBtn02", root, "OnClose");
  view->cancelBtn02.Reset(cancel);
  view->cancel02Text.Reset(Label(cancel, "Text"));
  return root;
});

// ReviewView has no fields to fill: its buttons find their handlers on the root by name.
const engine::TemplateRegistration kReviewView("Pelago/ReviewView", [] {
  GameObject* root = GameObject::Create("ReviewView");
  root->AddComponent<ReviewView>();
  Label(root, "Message")->SetText("Enjoying the game? Please rate it.");
  // The handler's spelling is the one registered in ReviewView.cpp and has to stay equal to it.
  Button(root, "GoButton", root, "OnGoReivew");
  Button(root, "CancelButton", root, "OnCancel");
  return root;
});

const engine::TemplateRegistration kRetryCountView("Pelago/RetryCountView", [] {
  GameObject* root = GameObject::Create("RetryCountView");
  auto* view = root->AddComponent<RetryCountView>();
  view->tipsText.Reset(Label(root, "Tips"));
  view->tipsText.Get()->SetText("Watch a video for a hint?");
  auto* ring = Child(root, "Progress")->AddComponent<engine::Image>();
  // The filled type is what lets the fill amount set by RetryCountView::Update show as a ring
  // running out.
  ring->SetType(engine::Image::Type::Filled);
  view->progressImg.Reset(ring);
  view->rewardBtn.Reset(Button(root, "RewardButton", root, "OnRewardClick")->GetComponent<engine::Button>());
  view->closeBtn.Reset(Button(root, "CloseButton", root, "OnCloseClick")->GetComponent<engine::Button>());
  return root;
});

const engine::TemplateRegistration kTutorialPanelView("Pelago/TutorialPanelView", [] {
  GameObject* root = GameObject::Create("TutorialPanelView");
  auto* view = root->AddComponent<TutorialPanelView>();
  view->tutorialAni.Reset(Child(root, "Tutorial")->AddComponent<engine::Animator>());
  Button(root, "FullButton", root, "FullBtnClick");
  GameObject* dots = Child(root, "Dots");
  view->dotsObj.Reset(dots);
  for (int i = 0; i < 4; ++i) {
    // Appended in creation order, so GreenDot0 to GreenDot3 sit at indices 0 to 3.
    view->greenDotsArr.emplace_back(Child(dots, fmt::format("GreenDot{}", i))->AddComponent<engine::Image>());
  }
  constexpr const char* kTips[] = {"Hold the left button to walk left.", "Hold the right button to walk right.",
                                   "Tap the jump button to jump.", "Watch out for tricks!",
                                   "Run and jump to clear the gap."};
  for (const char* tip : kTips) {
    // The size is read before the append below, so the number in the name equals the tip's index:
    // Tip0 for the first text, Tip4 for the fifth.
    engine::Text* text = Label(root, fmt::format("Tip{}", view->bellowTipsArr.size()));
    text->SetText(tip);
    view->bellowTipsArr.emplace_back(text->gameObject());
  }
  Button(root, "NextButton", root, "NextTutorialBtnClick");
  view->closeBtn.Reset(Button(root, "CloseButton", root, "CloseTutorialBtnClick")->GetComponent<engine::Button>());
  return root;
});

}  // namespace
