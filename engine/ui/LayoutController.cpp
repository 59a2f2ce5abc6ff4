#include "engine/ui/LayoutController.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform* LayoutController::GetRectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutController::Awake() { RectTransform::Ensure(*gameObject()); }

void LayoutController::OnEnable() { UISystem::Get().AddLayout(this); }

void LayoutController::OnDisable() { UISystem::Get().RemoveLayout(this); }

TESSEL_REGISTER(LayoutController)

}  // namespace engine
