#pragma once
// The drag tests' journal: a drag recogniser's three streams, found through the interfaces as a consumer
// finds them, recorded as "start", "drag" and "end".

#include "core/touch/ObservableInterfaces.h"
#include "tests/core/touch/TouchFixture.h"

namespace tessel::test {

class DragFixture : public TouchFixture {
 protected:
  template <class Drag>
  Drag* Watch(engine::GameObject* go, const std::string& prefix = "") {
    auto* drag = go->AddComponent<Drag>();
    Record(go->GetComponentInChildren<touch::IObservableDragStart>()->OnDragStart(), prefix + "start");
    Record(go->GetComponentInChildren<touch::IObservableDrag>()->OnDrag(), prefix + "drag");
    Record(go->GetComponentInChildren<touch::IObservableDragEnd>()->OnDragEnd(), prefix + "end");
    return drag;
  }
};

}  // namespace tessel::test
