#pragma once
// IObservableDefault: a component that offers a result stream of unit values (a popup's "done", a stage
// script's signal). Other components find it on an object and subscribe.

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace tessel::core {

class IObservableDefault {
 public:
  virtual ~IObservableDefault() = default;
  // The result stream; what it carries and when is the implementer's contract.
  virtual rx::Observable<rx::Unit> OnStream() = 0;
};

}  // namespace tessel::core
