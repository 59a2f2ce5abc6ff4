// The resource templates of the hearts views: the hearts dialog with its title, tips,
// close and video buttons, and the heart-spent animation.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/DecreaseHeartAni.h"
#include "publisher/NoEnoughStrengthView.h"

namespace {

// The click is bound by method name on the root object, so the text has to match a method of a
// component there. The button is returned so that the caller can store it in the view.
engine::Button* AddButton(engine::GameObject* root, const char* name, const char* method) {
  auto* button = engine::GameObject::Create(name, root->transform())->AddComponent<engine::Button>();
  button->onClick().AddPersistentCall(root, method);
  return button;
}

// Builds the dialog in code when the template is made. The view goes on the root first, because
// its references are filled as the children are created and both buttons call back to the root by
// name.
const engine::TemplateRegistration kDialog(std::string(NoEnoughStrengthView::kTemplate), [] {
  engine::GameObject* root = engine::GameObject::Create("NoEnoughStrengthView");
  auto* view = root->AddComponent<NoEnoughStrengthView>();
  view->viewTitle.Reset(engine::GameObject::Create("Title", root->transform())->AddComponent<engine::Text>());
  view->tips.Reset(engine::GameObject::Create("Tips", root->transform())->AddComponent<engine::Text>());
  view->closeBtn.Reset(AddButton(root, "ButtonClose", "OnCloseClick"));
  view->rewardBtn.Reset(AddButton(root, "ButtonReward", "OnRewardClick"));
  return root;
});

// Registered under the same constant that DecreaseHeartAni::Show passes to Load; if that name were
// not found, Show would log a warning and create nothing.
const engine::TemplateRegistration kHeart(std::string(DecreaseHeartAni::kTemplate), [] {
  engine::GameObject* root = engine::GameObject::Create("DecreaseHeartAni");
  root->AddComponent<DecreaseHeartAni>();
  return root;
});

}  // namespace
