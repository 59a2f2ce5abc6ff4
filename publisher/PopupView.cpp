/*
 * Shows a message popup and hands an OK press back to the caller. Show stores the callback, reuses
 * the live view or makes one, then sets its parts; the buttons come back through OnOK or OnClose.
 * The static Show and the instance handlers share three values: the registered view, its root
 * object and the callback.
 */
#include "publisher/PopupView.h"

#include "engine/ui/Text.h"
#include "publisher/PelagoViewTemplate.h"

#include <fmt/format.h>

namespace {

engine::PerWorld<engine::Ref<PopupView>> gInstance;
// The instantiated template.
engine::PerWorld<engine::Ref<engine::GameObject>> s_popup;
engine::PerWorld<std::function<void()>> s_callback;

// An empty reference is skipped, so a popup lacking one of its parts still shows the rest.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* t = label.Get()) t->SetText(std::string(text));
}

}  // namespace

// The IsLive test turns away a popup that is already being destroyed, so Show makes a new one
// instead of filling that one.
PopupView* PopupView::instance() {
  PopupView* live = gInstance->Get();
  return live && live->IsLive() ? live : nullptr;
}

void PopupView::Show(std::function<void()> _callback, bool _withCloseButton, std::string_view _descriptionStr,
                     std::string_view _yes02Text, std::string_view _cancel02Text, bool _signleBtn) {
  *s_callback = std::move(_callback);
  if (!instance()) {
    engine::GameObject* popup = PelagoViewTemplate::Instantiate("Pelago/PopupView");
    s_popup->Reset(popup);
    // Awake registers the view itself; this covers a copy that is not registered by now.
    if (popup && !instance()) gInstance->Reset(popup->GetComponent<PopupView>());
  }
  PopupView* view = instance();
  if (!view) return;
  // Each part is set on every Show, because a reused popup still carries the state of the call
  // before.
  SetShown(view->closeButton, _withCloseButton);
  SetLabel(view->descriptionText, _descriptionStr);
  SetShown(view->yesBtn01, _signleBtn);
  SetShown(view->yesBtn02, !_signleBtn);
  SetShown(view->cancelBtn02, !_signleBtn);
  SetLabel(view->yes02Text, _yes02Text);
  SetLabel(view->cancel02Text, _cancel02Text);
  engine::Trace::Emit("popup", fmt::format("PopupView show \"{}\"", _descriptionStr));
}

void PopupView::OnClose() {
  // Falls back to its own object when Show did not record a root.
  PelagoViewTemplate::Close(s_popup->Get() ? s_popup->Get() : gameObject());
  s_popup->Reset(nullptr);
  gInstance->Reset(nullptr);
}

void PopupView::OnOK() {
  // Taken before it runs, so a popup opened from the callback keeps its own.
  std::function<void()> callback = std::move(*s_callback);
  *s_callback = nullptr;
  // Closing comes before the callback: a Show made from inside it then finds no live popup and
  // builds its own, rather than reusing the one on its way out.
  OnClose();
  if (callback) callback();
}

void PopupView::Awake() { gInstance->Reset(this); }

void PopupView::OnDestroy() {
  // A popup destroyed late must not clear the reference of a newer one.
  if (gInstance->Get() == this) gInstance->Reset(nullptr);
}

void PopupView::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("closeButton", closeButton);
  visitor.Field("yesBtn01", yesBtn01);
  visitor.Field("yesBtn02", yesBtn02);
  visitor.Field("cancelBtn02", cancelBtn02);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("yes02Text", yes02Text);
  visitor.Field("cancel02Text", cancel02Text);
}

TESSEL_REGISTER(PopupView, {
  c.Method("OnClose", &PopupView::OnClose);
  c.Method("OnOK", &PopupView::OnOK);
})
