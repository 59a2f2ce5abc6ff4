/*
 * Starts a single yoyo-looped scale tween and needs no per-frame code.
 */
#include "publisher/HandScaleTween.h"

#include "tween/TransformTweens.h"

void HandScaleTween::Start() { tween::DOScale(transform(), 0.8f, 0.3f).SetLoops(-1, tween::LoopType::Yoyo); }

TESSEL_REGISTER(HandScaleTween)
