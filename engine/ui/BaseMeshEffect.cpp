#include "engine/ui/BaseMeshEffect.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::GetGraphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::MarkDirty() const {
  if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { MarkDirty(); }

void BaseMeshEffect::OnDisable() { MarkDirty(); }

TESSEL_REGISTER(BaseMeshEffect)

}  // namespace engine
