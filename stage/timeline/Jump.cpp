/*
 * Builds a tween sequence of hops on the clip's first play and, if asked, holds the director until
 * the sequence reaches its final callback.
 */
#include "stage/timeline/Jump.h"

#include "engine/timeline/PlayableDirector.h"
#include "tween/DOTween.h"
#include "tween/TransformTweens.h"

namespace tessel::app::timeline {

void Jump::OnGraphStart(engine::Playable& playable) { Parameter->Director = &playable.Director(); }

void Jump::OnBehaviourPlay(engine::Playable& playable, const engine::FrameData&) {
  if (_IsOnce) return;
  _IsOnce = true;
  auto* target = dynamic_cast<engine::GameObject*>(playable.Director().GetReferenceValue(Parameter->Target));
  // Returning before the pause lets the timeline play on when the target is not found.
  if (!target) return;
  engine::Transform* t = target->transform();
  // Read once, so each hop returns to the same height.
  const float y = t->Position().y;
  tween::Sequence hops = tween::DOTween::Sequence();
  for (int i = 0; i < Parameter->Count; ++i) {
    // The fall runs outside the sequence, during the gap: it takes 0.05 s of the 0.1 s, so the
    // target lands before the next rise. Two hops last 2 x (0.15 + 0.1) = 0.5 s.
    hops.Append(tween::DOMoveY(t, y + JumpOffset, kRise).SetEase(tween::Ease::OutSine).OnComplete([t, y] {
      tween::DOMoveY(t, y, kFall).SetEase(tween::Ease::InSine).SetLink(t->gameObject());
    }));
    hops.AppendInterval(kGap);
  }
  if (Parameter->IsStop) {
    engine::Ref<engine::PlayableDirector> director = Parameter->Director;
    if (director) director->Pause();
    hops.AppendCallback([director] {
      if (director) director->Resume();
    });
  }
  hops.SetLink(target);
}

}  // namespace tessel::app::timeline
