#pragma once
// StageSelectItemNew: the stage cell of the home screen and of the four-column stage select; it differs
// from StageSelectItem only in hiding its shadow number while locked.

#include "screens/StageSelectItem.h"

namespace tessel::app::presenter {

class StageSelectItemNew : public StageSelectItem {
  TESSEL_COMPONENT(StageSelectItemNew, StageSelectItem)

 protected:
  // Hidden while locked, shown while unlocked.
  void ShowShadow(bool isLocked) override;
};

}  // namespace tessel::app::presenter
