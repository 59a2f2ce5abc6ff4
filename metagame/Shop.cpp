#include "metagame/Shop.h"

#include "core/SceneManager.h"
#include "core/Utility.h"
#include "engine/ui/Button.h"
#include "rx/Triggers.h"

namespace tessel::app::scene {

void Shop::Start() {
  if (auto* stack = manager::SceneManager::Instance(); stack && !stack->_SceneList().empty()) {
    backScene_ = stack->_SceneList().front();
  }
  if (!_BtnBack) return;
  rx::OnClickAsObservable(_BtnBack.Get())
      .ThrottleFirst(utility::Utility::ClickInterval)
      .Subscribe([this] { OnBack(); })
      .AddTo(this);
}

void Shop::OnBack() {
  auto* stack = manager::SceneManager::Instance();
  if (stack && !backScene_.empty()) stack->Change(backScene_, true);
  PlaySe();
}

void Shop::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_BtnBack", _BtnBack);
}

TESSEL_REGISTER(Shop)

}  // namespace tessel::app::scene
