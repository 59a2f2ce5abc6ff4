#include "metagame/Challenge.h"

#include "core/SceneManager.h"
#include "core/Utility.h"
#include "engine/ui/Button.h"
#include "rx/Triggers.h"

namespace tessel::app::scene {

void Challenge::Start() {
  shownView_ = ChallengeDataManager::challengeViewFlg;
  if (!_BtnBack) return;
  rx::OnClickAsObservable(_BtnBack.Get())
      .ThrottleFirst(utility::Utility::ClickInterval)
      .Subscribe([this] { Back2TopScene(); })
      .AddTo(this);
}

void Challenge::Back2TopScene() {
  ChallengeDataManager::isChallengeState = false;
  if (auto* stack = manager::SceneManager::Instance()) stack->Change("Top_D", true);
  PlaySe();
}

void Challenge::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_BtnBack", _BtnBack);
}

TESSEL_REGISTER(Challenge, { c.Method("Back2TopScene", &Challenge::Back2TopScene); })

}  // namespace tessel::app::scene
