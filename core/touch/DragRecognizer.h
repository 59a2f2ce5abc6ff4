#pragma once
// DragRecognizer: the streams every drag recogniser offers. Each drag publishes one start, then a position
// on each later frame the pointer is held, then one end at its release. The frame a drag starts in carries
// only the start, and the release frame only the end.

#include "core/touch/ObservableInterfaces.h"
#include "core/touch/TouchRecognizer.h"
#include "rx/Subject.h"

namespace tessel::touch {

class DragRecognizer : public TouchRecognizer,
                       public IObservableDragStart,
                       public IObservableDrag,
                       public IObservableDragEnd {
  TESSEL_COMPONENT(DragRecognizer, TouchRecognizer)

 public:
  PositionStream OnDragStart() const override { return _StreamDragStart; }
  PositionStream OnDrag() const override { return _StreamDrag; }
  PositionStream OnDragEnd() const override { return _StreamDragEnd; }

 protected:
  // Each remembers the position, so that an end without a camera repeats the last one.
  void PublishStart(engine::Vector3 position);
  void PublishDrag(engine::Vector3 position);
  // `position`, or the last one published when there is none.
  void PublishEnd(std::optional<engine::Vector3> position);

 private:
  rx::Subject<engine::Vector3> _StreamDragStart;
  rx::Subject<engine::Vector3> _StreamDrag;
  rx::Subject<engine::Vector3> _StreamDragEnd;
  engine::Vector3 last_;
};

}  // namespace tessel::touch
