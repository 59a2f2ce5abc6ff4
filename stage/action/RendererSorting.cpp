/*
 * Finds the mesh renderer on the owner's object and writes both sorting values to it. The log
 * names the owner's class, which tells the sharing components apart.
 */
#include "stage/action/RendererSorting.h"

#include "engine/render/MeshRenderer.h"

namespace tessel::app::action {

void ApplySorting(engine::Component& owner, const std::string& layer, int order) {
  auto* renderer = owner.GetComponent<engine::MeshRenderer>();
  if (!renderer) {
    engine::Log::Errorf("{} on {}: no mesh renderer", owner.GetClass().Name(), owner.gameObject()->Name());
    return;
  }
  renderer->SetSortingLayerName(layer);
  renderer->SetSortingOrder(order);
}

}  // namespace tessel::app::action
