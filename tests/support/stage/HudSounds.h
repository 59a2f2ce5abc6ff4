#pragma once
// The sound manager of the HUD tests, kept across scene loads: music 0-3 play "bgm_top", "bgm_menu",
// "bgm_game" and "bgm_clear", effect 0 (decide) plays "se_decide".

#include "core/SoundManager.h"

namespace tessel::test {

app::manager::SoundManager* MakeHudSounds();

}  // namespace tessel::test
