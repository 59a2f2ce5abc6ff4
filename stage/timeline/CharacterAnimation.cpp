/*
 * Runs a move and a scale tween side by side and starts both again when the scale tween completes.
 * Start begins the first cycle; after that, each completion calls Cycle.
 */
#include "stage/timeline/CharacterAnimation.h"

#include "tween/TransformTweens.h"

namespace tessel::app::timeline {

void CharacterAnimation::Start() { Cycle(); }

void CharacterAnimation::Cycle() {
  // The callback checks this reference before it touches the component, which may be gone by then.
  engine::Ref<CharacterAnimation> self(this);
  tween::DOLocalMoveY(transform(), _OffsetY, _Sec)
      .SetEase(tween::Ease::Linear)
      .SetLoops(2, tween::LoopType::Yoyo)
      .SetDelay(_Delay)
      .SetLink(gameObject());
  // Delay, duration and loops match the move's, so one completion serves both; the defaults give
  // 0.5 + 2 x 0.2 = 0.9 s.
  tween::DOScale(transform(), _Scale, _Sec)
      .SetEase(tween::Ease::Linear)
      .SetLoops(2, tween::LoopType::Yoyo)
      .SetDelay(_Delay)
      .SetLink(gameObject())
      .OnComplete([self] {
        if (self) self->Cycle();
      });
}

void CharacterAnimation::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Scale", _Scale);
  visitor.Field("_OffsetY", _OffsetY);
  visitor.Field("_Sec", _Sec);
  visitor.Field("_Delay", _Delay);
}

TESSEL_REGISTER(CharacterAnimation)

}  // namespace tessel::app::timeline
