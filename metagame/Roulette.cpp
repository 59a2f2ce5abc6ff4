#include "metagame/Roulette.h"

#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/ui/Button.h"
#include "publisher/ad/AdRectangle.h"
#include "rx/Triggers.h"

namespace tessel::app::scene {

void Roulette::Show(const std::string& _extraFlg, std::function<void()> act) {
  _Action = std::move(act);
  videoExtraFlg = _extraFlg;
  if (auto* stack = manager::SceneManager::Instance()) stack->Change("Roulette", false);
  if (auto* sound = manager::SoundManager::Instance()) sound->PlaySe(manager::SoundManager::Se::Decide);
  ad::AdRectangle::Hide();
}

void Roulette::Start() {
  if (!_BtnCancel) return;
  rx::OnClickAsObservable(_BtnCancel.Get())
      .ThrottleFirst(utility::Utility::ClickInterval)
      .Subscribe([this] { OnCancel(); })
      .AddTo(this);
}

void Roulette::OnCancel() {
  if (*_Action) (*_Action)();
  if (auto* stack = manager::SceneManager::Instance()) {
    const std::vector<std::string>& list = stack->_SceneList();
    if (list.size() > 1 && list.back() == "Roulette") stack->Change(list[list.size() - 2], true);
  }
  PlaySe();
}

void Roulette::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_BtnCancel", _BtnCancel);
}

TESSEL_REGISTER(Roulette)

}  // namespace tessel::app::scene
