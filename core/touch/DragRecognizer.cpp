/*
 * Feeds the three drag streams and keeps the latest position, which is stored before subscribers
 * run.
 */
#include "core/touch/DragRecognizer.h"

namespace tessel::touch {

void DragRecognizer::PublishStart(engine::Vector3 position) {
  last_ = position;
  _StreamDragStart.OnNext(position);
}

void DragRecognizer::PublishDrag(engine::Vector3 position) {
  last_ = position;
  _StreamDrag.OnNext(position);
}

void DragRecognizer::PublishEnd(std::optional<engine::Vector3> position) {
  // A start at (2, 3, 0) followed by an end without a position publishes (2, 3, 0) again.
  if (position) last_ = *position;
  _StreamDragEnd.OnNext(last_);
}

TESSEL_REGISTER(DragRecognizer, "tessel::touch")

}  // namespace tessel::touch
