/*
 * Starts the per-frame sampling that drives the subclasses' Sample.
 */
#include "core/touch/TouchRecognizer.h"

#include "rx/Triggers.h"

namespace tessel::touch {

void TouchRecognizer::Start() {
  FirstFrame();
  // Subscribed after FirstFrame, so subclass setup precedes any sample; AddTo ties the
  // subscription to this component, which the lambda captures.
  rx::UpdateAsObservable(this).Subscribe([this](rx::Unit) { Sample(TouchInput::Primary()); }).AddTo(this);
}

TESSEL_REGISTER(TouchRecognizer, "tessel::touch")

}  // namespace tessel::touch
