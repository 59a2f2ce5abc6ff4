#pragma once
// IObservableEx<T>: a component that offers a result stream of T values (a popup's shown state, a menu's
// chosen entry).

#include "rx/Observable.h"

namespace tessel::core {

template <class T>
class IObservableEx {
 public:
  virtual ~IObservableEx() = default;
  // The result stream; what it carries and when is the implementer's contract.
  virtual rx::Observable<T> OnStream() = 0;
};

}  // namespace tessel::core
