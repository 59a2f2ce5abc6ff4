#pragma once
// The observable interfaces of the touch recognisers. A consumer asks an object for the interface it needs
// (the first component on the object, or under it, that implements it: GetComponentInChildren) and
// subscribes to the stream that the one operation returns. Every subscriber receives each later event;
// nothing is replayed and the streams never complete.
//
// Positions are 3D: a screen position is pixels from the screen's bottom-left corner with z 0; a world
// position is in world units. Each recogniser's header says which kind it publishes.

#include "engine/Math.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace tessel::touch {

using PositionStream = rx::Observable<engine::Vector3>;
using SwipeStream = rx::Observable<rx::Unit>;

// A press that began on the object.
class IObservableTouchDown {
 public:
  virtual ~IObservableTouchDown() = default;
  virtual PositionStream OnTouchDown() const = 0;
};

// A release that ends a touch (or a tap that was no swipe).
class IObservableTouchUp {
 public:
  virtual ~IObservableTouchUp() = default;
  virtual PositionStream OnTouchUp() const = 0;
};

// The second of two quick presses anywhere on the screen.
class IObservableDoubleClickDown {
 public:
  virtual ~IObservableDoubleClickDown() = default;
  virtual PositionStream OnDoubleClickDown() const = 0;
};

// The second of two quick releases anywhere on the screen.
class IObservableDoubleClickUp {
 public:
  virtual ~IObservableDoubleClickUp() = default;
  virtual PositionStream OnDoubleClickUp() const = 0;
};

// The second of two quick presses on the object.
class IObservableDoubleTouchDown {
 public:
  virtual ~IObservableDoubleTouchDown() = default;
  virtual PositionStream OnDoubleTouchDown() const = 0;
};

// The second of two quick releases on the object, after a double press on it.
class IObservableDoubleTouchUp {
 public:
  virtual ~IObservableDoubleTouchUp() = default;
  virtual PositionStream OnDoubleTouchUp() const = 0;
};

// Every frame of a hold that has lasted long enough.
class IObservableLongTap {
 public:
  virtual ~IObservableLongTap() = default;
  virtual PositionStream OnLongTap() const = 0;
};

// A quick flick to the left.
class IObservableSwipeLeft {
 public:
  virtual ~IObservableSwipeLeft() = default;
  virtual SwipeStream OnSwipeLeft() const = 0;
};

// A quick flick to the right.
class IObservableSwipeRight {
 public:
  virtual ~IObservableSwipeRight() = default;
  virtual SwipeStream OnSwipeRight() const = 0;
};

// A quick flick upwards.
class IObservableSwipeUp {
 public:
  virtual ~IObservableSwipeUp() = default;
  virtual SwipeStream OnSwipeUp() const = 0;
};

// A quick flick downwards.
class IObservableSwipeDown {
 public:
  virtual ~IObservableSwipeDown() = default;
  virtual SwipeStream OnSwipeDown() const = 0;
};

// The start of a drag: one per drag, before its positions.
class IObservableDragStart {
 public:
  virtual ~IObservableDragStart() = default;
  virtual PositionStream OnDragStart() const = 0;
};

// Each frame of a drag after its start, while the pointer is held.
class IObservableDrag {
 public:
  virtual ~IObservableDrag() = default;
  virtual PositionStream OnDrag() const = 0;
};

// The release that ends a drag: one per drag.
class IObservableDragEnd {
 public:
  virtual ~IObservableDragEnd() = default;
  virtual PositionStream OnDragEnd() const = 0;
};

}  // namespace tessel::touch
