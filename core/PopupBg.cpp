#include "core/PopupBg.h"

#include "core/SceneObjectExtension.h"
#include "core/UIBase.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace tessel::core::ui {

namespace {
constexpr const char* kName = "PopupBg";
}  // namespace

void PopupBg::Start() {
  engine::GameObject* named = gameObject();
  if (named->Name() != kName) {
    engine::Transform* child = transform()->Find(kName);
    named = child && child->Parent() == transform() ? child->gameObject() : nullptr;
  }
  if (!named) {
    engine::Log::Errorf("PopupBg: no object named PopupBg on or under {}", gameObject()->Name());
    return;
  }
  named_ = named;
  root_ = SceneObjectExtension::FindEx(named, "Root");
  if (!root_) {
    engine::Log::Errorf("PopupBg: {} has no child Root", named->Name());
    return;
  }
  image_ = root_->GetComponentInChildren<engine::Image>(true);
  if (image_) maskAlpha_ = image_->GetColor().a;

  std::vector<UIBase*> group = gameObject()->GetComponentsInChildren<UIBase>(false);
  if (group.empty()) {
    if (engine::Transform* parent = transform()->Parent()) group = parent->gameObject()->GetComponentsInChildren<UIBase>(false);
  }
  for (UIBase* popup : group) popups_.emplace_back(popup);
  started_ = true;
}

void PopupBg::Update() {
  if (!started_ || !root_ || !named_) return;
  bool shown = false;
  int top = 0;
  for (const engine::Ref<UIBase>& ref : popups_) {
    UIBase* popup = ref.Get();
    if (!popup || !popup->IsEnableBg() || !popup->IsShow()) continue;
    shown = true;
    int index = popup->SiblingIndex();
    top = std::max(top, index);
    if (index == top && image_) {
      engine::Color color = image_->GetColor();
      color.a = popup->IsBgMask() ? maskAlpha_ : kBlockerAlpha;
      image_->SetColor(color);
    }
  }
  if (root_->ActiveSelf() != shown) root_->SetActive(shown);
  if (shown) named_->transform()->SetSiblingIndex(std::max(top - 1, 0));
}

TESSEL_REGISTER(PopupBg)

}  // namespace tessel::core::ui
