#pragma once
// A sound manager for tests of buttons: every sound-effect row is empty except the decide sound, the clip
// "se_decide", so each decide sound shows in the trace as a "sound play clip=se_decide ..." line. The manager
// sits on an object kept across scene loads.

#include "core/SoundManager.h"

#include <string>
#include <vector>

namespace tessel::test {

app::manager::SoundManager* MakeDecideSoundManager();
// How many of `soundLines` (trace fields of kind "sound") play the decide sound.
int CountDecideSounds(const std::vector<std::string>& soundLines);

}  // namespace tessel::test
