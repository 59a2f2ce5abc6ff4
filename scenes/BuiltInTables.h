#pragma once
// The built-in tables of the boot scene's managers, shared with the manager templates.

namespace tessel::app::manager {
class SoundManager;
}  // namespace tessel::app::manager

namespace tessel::scenes {

// The text table's JSON.
const char* BuiltInTextTable();
// Fills the sound manager's music and sound-effect tables and its music fade curve.
void SetBuiltInSounds(app::manager::SoundManager& sound);

}  // namespace tessel::scenes
