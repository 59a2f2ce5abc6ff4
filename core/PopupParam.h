#pragma once
// PopupParam: what one opening of a popup carries: one-shot callbacks for the popup's open, close, decide
// and cancel moments and one argument object. The caller and the popup share it (PopupParamPtr); each
// callback runs at most once, and the setters chain:
//
//   UIManager::Instance()->Show("MessagePopup", std::make_shared<PopupParam>())
//       ->SetParam<std::string>("Saved").SetClose([] { ... });

#include "engine/Object.h"

#include <any>
#include <functional>
#include <memory>

namespace tessel::core {

namespace ui {
class UIBase;
}  // namespace ui

class PopupParam {
 public:
  using Callback = std::function<void()>;

  // Store the callback of that kind (replacing any earlier one) and return this param.
  PopupParam& SetOpen(Callback callback);
  PopupParam& SetClose(Callback callback);
  PopupParam& SetDecide(Callback callback);
  PopupParam& SetCancel(Callback callback);

  // Stores `obj` as the argument object.
  template <class T>
  PopupParam& SetParam(T obj) {
    _ArgmentObject = std::move(obj);
    return *this;
  }
  // The argument object as T; T{} when none is stored. Asking for a type the object is not throws
  // std::bad_any_cast, a programming error.
  template <class T>
  T GetParam() const {
    if (!_ArgmentObject.has_value()) return T{};
    return std::any_cast<T>(_ArgmentObject);
  }

  // Run the callback of that kind when it is set, then clear it. A callback that stores a new callback of
  // its own kind while it runs loses it.
  void CallOpen() { Call(_CallbackOpen); }
  void CallClose() { Call(_CallbackClose); }
  void CallDecide() { Call(_CallbackDecide); }
  void CallCancel() { Call(_CallbackCancel); }

  // The popup last opened with this param; null before the first opening or once it is destroyed.
  ui::UIBase* UIBase() const { return uiBase_.Get(); }
  void SetUIBase(ui::UIBase* popup);

 private:
  static void Call(Callback& slot);

  Callback _CallbackOpen;
  Callback _CallbackClose;
  Callback _CallbackDecide;
  Callback _CallbackCancel;
  std::any _ArgmentObject;
  engine::Ref<ui::UIBase> uiBase_;
};

using PopupParamPtr = std::shared_ptr<PopupParam>;

}  // namespace tessel::core
