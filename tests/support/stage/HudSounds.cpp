#include "tests/support/stage/HudSounds.h"

#include "core/AnimationCurve.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace tessel::test {

app::manager::SoundManager* MakeHudSounds() {
  for (const char* clip : {"bgm_top", "bgm_menu", "bgm_game", "bgm_clear"}) engine::AudioClip::Register(clip, 30);
  engine::AudioClip::Register("se_decide", 0.01f);
  engine::GameObject* go = engine::GameObject::Create("SoundManager");
  engine::DontDestroyOnLoad(go);
  go->SetActive(false);
  auto* sound = go->AddComponent<app::manager::SoundManager>();
  sound->_BgmCurve = core::AnimationCurve::Linear();
  for (const char* clip : {"bgm_top", "bgm_menu", "bgm_game", "bgm_clear"}) {
    sound->_PoolBgm.push_back({engine::AudioClip::Get(clip), 1});
  }
  sound->_PoolSe.resize(47);
  sound->_PoolSe[0] = {engine::AudioClip::Get("se_decide"), 4};
  go->SetActive(true);
  return sound;
}

}  // namespace tessel::test
