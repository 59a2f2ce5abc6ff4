/*
 * Hands its own object to the engine's keep-alive call once, in Start.
 */
#include "publisher/DontDestroyScript.h"

void DontDestroyScript::Start() { engine::DontDestroyOnLoad(gameObject()); }

TESSEL_REGISTER(DontDestroyScript)
