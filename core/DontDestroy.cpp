#include "core/DontDestroy.h"

#include "engine/World.h"

namespace tessel::utility {

void DontDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }

TESSEL_REGISTER(DontDestroy)

}  // namespace tessel::utility
