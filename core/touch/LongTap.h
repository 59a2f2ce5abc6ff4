#pragma once
// LongTap: a hold anywhere on the screen. Once the pointer has been held for _ThresholdSenconds of scaled
// game time since its press, every frame it is still held publishes its screen position, until the
// release; a release before then cancels the attempt. The count stands still while the time scale is 0.
// The press frame never publishes, so even a threshold of 0 starts with the frame after the press.

#include "core/touch/ObservableInterfaces.h"
#include "core/touch/TouchRecognizer.h"
#include "rx/Subject.h"

namespace tessel::touch {

class LongTap : public TouchRecognizer, public IObservableLongTap {
  TESSEL_COMPONENT(LongTap, TouchRecognizer)

 public:
  PositionStream OnLongTap() const override { return _StreamLongTap; }
  void VisitFields(engine::FieldVisitor& visitor) override;

  float _ThresholdSenconds = 1;  // scaled seconds of holding before the first position

 protected:
  void Sample(const PointerSample& pointer) override;

 private:
  rx::Subject<engine::Vector3> _StreamLongTap;
  bool holding_ = false;
  double pressTime_ = 0;  // scaled seconds
};

}  // namespace tessel::touch
