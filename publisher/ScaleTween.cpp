/*
 * Starts a yoyo scale tween; the loop count -1 means endless.
 */
#include "publisher/ScaleTween.h"

#include "tween/TransformTweens.h"

void ScaleTween::Start() { tween::DOScale(transform(), 1.3f, 0.5f).SetLoops(-1, tween::LoopType::Yoyo); }

TESSEL_REGISTER(ScaleTween)
