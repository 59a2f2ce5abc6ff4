/*
 * Overrides the hook that StageSelectItem::Start calls once the lock state is known.
 */
#include "screens/StageSelectItemNew.h"

namespace tessel::app::presenter {

void StageSelectItemNew::ShowShadow(bool isLocked) {
  if (engine::Text* shadow = _TextShadow.Get()) shadow->gameObject()->SetActive(!isLocked);
}

TESSEL_REGISTER(StageSelectItemNew)

}  // namespace tessel::app::presenter
