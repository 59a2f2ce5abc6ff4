#pragma once
// The sorting step MeshSort and TextMeshSort share: the mesh renderer on the component's object takes
// the layer and the order; an object without one is logged and left alone.

#include "engine/Engine.h"

#include <string>

namespace tessel::app::action {

void ApplySorting(engine::Component& owner, const std::string& layer, int order);

}  // namespace tessel::app::action
