#pragma once
// PopupSystem: opens popups by the short name of their class. Show publishes the name with a PopupParam
// on StreamPopup, and every popup of exactly that class whose object is active in a loaded scene opens
// inside the call, in the order the popups woke. A name that no loaded popup answers is logged and opens
// nothing. The game's one popup manager is its subclass UIManager.

#include "core/Param2.h"
#include "core/PopupParam.h"
#include "core/Singleton.h"
#include "rx/Subject.h"

#include <string>

namespace tessel::core {

class PopupSystem : public Singleton<PopupSystem> {
  TESSEL_COMPONENT(PopupSystem, Singleton<PopupSystem>)

 public:
  using Item = utility::Param2<std::string, PopupParamPtr>;

  // Opens every active popup of class `name` (exact, case-sensitive) with `param`, or with a new empty
  // param when none is given; returns the param.
  PopupParamPtr Show(const std::string& name, PopupParamPtr param = nullptr);

  // Every opening request: the class name and the param.
  rx::Subject<Item> StreamPopup;

  // Called by a popup as it opens from the stream, so that a name nobody answers can be reported.
  void CountOpening() { ++openings_; }

 private:
  int openings_ = 0;
};

}  // namespace tessel::core
