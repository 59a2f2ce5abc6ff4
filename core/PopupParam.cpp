#include "core/PopupParam.h"

#include "core/UIBase.h"

namespace tessel::core {

PopupParam& PopupParam::SetOpen(Callback callback) {
  _CallbackOpen = std::move(callback);
  return *this;
}

PopupParam& PopupParam::SetClose(Callback callback) {
  _CallbackClose = std::move(callback);
  return *this;
}

PopupParam& PopupParam::SetDecide(Callback callback) {
  _CallbackDecide = std::move(callback);
  return *this;
}

PopupParam& PopupParam::SetCancel(Callback callback) {
  _CallbackCancel = std::move(callback);
  return *this;
}

void PopupParam::SetUIBase(ui::UIBase* popup) { uiBase_.Reset(popup); }

void PopupParam::Call(Callback& slot) {
  if (!slot) return;
  // Run from a copy: assigning the slot while its own function runs would destroy that function. The
  // slot is cleared once the callback is over, also when it throws, so it never runs twice.
  Callback running = slot;
  struct Clear {
    Callback& slot;
    ~Clear() { slot = nullptr; }
  } clear{slot};
  running();
}

}  // namespace tessel::core
