#pragma once
// IVariable<T>: a stage variable (T is bool, int or float) that the event components read and set. The
// stage content's variable components implement it; FindVariable takes the first one on an object.

#include "engine/Engine.h"
#include "rx/Observable.h"

namespace tessel::app::action::gimmick {

template <class T>
class IVariable {
 public:
  virtual ~IVariable() = default;
  // The current value.
  virtual T Get() = 0;
  // Stores the value; subscribers of OnStream hear of it when it differs from the current one.
  virtual void Set(T value) = 0;
  virtual rx::Observable<T> OnStream() = 0;
};

// The first component of `object` that implements IVariable<T>; null without one (or without an object).
template <class T>
IVariable<T>* FindVariable(const engine::GameObject* object) {
  return object ? object->GetComponent<IVariable<T>>() : nullptr;
}

}  // namespace tessel::app::action::gimmick
