/*
 * Starts one looping move whose target is computed once, in Start: from y 3 it is 5.
 */
#include "publisher/JumpTween.h"

#include "tween/TransformTweens.h"

void JumpTween::Start() {
  tween::DOMoveY(transform(), transform()->Position().y + 2, 0.5f).SetLoops(-1, tween::LoopType::Restart);
}

TESSEL_REGISTER(JumpTween)
