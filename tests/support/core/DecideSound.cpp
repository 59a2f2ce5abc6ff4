/*
 * Builds a sound manager whose fields are filled while its object is still inactive, and counts
 * the lines of a captured sound trace that play the decide clip.
 */
#include "tests/support/core/DecideSound.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace tessel::test {

app::manager::SoundManager* MakeDecideSoundManager() {
  using app::manager::SoundManager;
  engine::GameObject* go = engine::GameObject::Create("SoundManager");
  // Kept inactive until the curve and the pool are set, so the manager wakes with both in place.
  go->SetActive(false);
  engine::DontDestroyOnLoad(go);
  auto* sound = go->AddComponent<SoundManager>();
  sound->_BgmCurve = core::AnimationCurve::Linear();
  sound->_PoolSe.resize(47);
  sound->_PoolSe[static_cast<std::size_t>(SoundManager::Se::Decide)] = {engine::AudioClip::Register("se_decide", 0.5f), 2};
  go->SetActive(true);
  return sound;
}

int CountDecideSounds(const std::vector<std::string>& soundLines) {
  return static_cast<int>(std::count_if(soundLines.begin(), soundLines.end(), [](const std::string& line) {
    return line.starts_with("play") && line.find("clip=se_decide") != std::string::npos;
  }));
}

}  // namespace tessel::test
