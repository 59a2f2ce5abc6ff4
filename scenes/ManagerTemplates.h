#pragma once
// The resource templates of the managers, set up as the boot scene sets up its own ("Managers/SaveManager",
// "Managers/SoundManager", ...), and the manager setters that a scene started on its own carries.

namespace tessel::scenes {

// An object "ManagerSetter" with the framework's manager setter, all seven templates set. Call it first in
// a scene builder; the setter wakes before the scene's other components anyway.
void AddManagerSetter();
// An object "GachaManagerSetter" with the game-server client's setter (API, connection and clock managers);
// a server scene carries it after the framework's setter.
void AddGachaManagerSetter();

}  // namespace tessel::scenes
