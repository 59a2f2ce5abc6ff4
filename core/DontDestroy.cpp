#include "core/DontDestroy.h"

namespace tessel::utility {

void DontDestroy::Awake() { engine::DontDestroyOnLoad(gameObject()); }

TESSEL_REGISTER(DontDestroy)

}  // namespace tessel::utility
