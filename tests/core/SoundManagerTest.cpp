#include "core/SoundManager.h"

#include "core/MuteSound.h"
#include "core/PlayBgm.h"
#include "core/PlaySe.h"
#include "core/SaveManager.h"
#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "engine/SceneDump.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "tests/core/SaveFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using tessel::app::manager::MuteSound;
using tessel::app::manager::PlayBgm;
using tessel::app::manager::PlaySe;
using tessel::app::manager::SaveManager;
using tessel::app::manager::SoundManager;
using Bgm = SoundManager::Bgm;
using Se = SoundManager::Se;

namespace {

// Every launch has its own World over one data folder, so stored settings and the save carry over.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() { Config::Set(Config::kDataDir, data.Path().string()); }
  ~SoundTest() override {
    world.reset();
    Config::ClearValues();
  }

  void Launch(double frameTime = 0.25) {
    world.reset();
    world = std::make_unique<World>(frameTime);
    AudioClip::Register("bgm_top", 30);
    AudioClip::Register("bgm_menu", 30);
    AudioClip::Register("bgm_game", 30);
    AudioClip::Register("bgm_clear", 2);
    AudioClip::Register("se_decide", 0.5f);
    AudioClip::Register("se_variant", 0.5f);
  }

  // The sound manager of the boot scene, after the save manager when `withSave`.
  SoundManager* Manager(bool withSave = true) {
    if (withSave) GameObject::Create("SaveManager")->AddComponent<SaveManager>();
    GameObject* go = GameObject::Create("SoundManager");
    go->SetActive(false);
    auto* sound = go->AddComponent<SoundManager>();
    sound->_BgmCurve = tessel::core::AnimationCurve::Linear();
    for (const char* clip : {"bgm_top", "bgm_menu", "bgm_game", "bgm_clear"}) {
      sound->_PoolBgm.push_back({AudioClip::Get(clip), 1});
    }
    sound->_PoolSe.resize(47);
    sound->_PoolSe[0] = {AudioClip::Get("se_decide"), 2};
    for (int i = 20; i <= 24; ++i) sound->_PoolSe[static_cast<std::size_t>(i)] = {AudioClip::Get("se_variant"), 1};
    sound->_Random = {{Se::DieEnemy2, 5}};  // 20 to 24
    go->SetActive(true);
    return sound;
  }

  static float Volume(const SoundManager& sound, Bgm id) {
    const AudioSource* source = sound.BgmSources()[static_cast<std::size_t>(id)][0].Get();
    return source->IsPlaying() ? source->Volume() : -1;  // -1: stopped
  }

  tessel::test::TempFolder data;
  std::unique_ptr<World> world;
};

TEST_F(SoundTest, WakeBuildsThePoolsOnceAndAKeptObject) {
  Launch();
  SoundManager* sound = Manager();
  EXPECT_EQ(sound->gameObject()->GetScene(), world->KeepAliveScene());
  ASSERT_EQ(sound->BgmSources().size(), 4u);
  ASSERT_EQ(sound->SeSources().size(), 47u);
  EXPECT_EQ(sound->SeSources()[0].size(), 2u);
  EXPECT_TRUE(sound->SeSources()[1].empty());  // no clip in that row
  EXPECT_TRUE(sound->BgmSources()[0][0]->Loop());
  EXPECT_FALSE(sound->BgmSources()[3][0]->Loop());  // Clear
  EXPECT_FALSE(sound->SeSources()[0][0]->Loop());
  EXPECT_FALSE(sound->BgmSources()[0][0]->IsPlaying());
  EXPECT_EQ(sound->transform()->Find("Bgm")->gameObject()->GetComponents<AudioSource>().size(), 4u);
  EXPECT_EQ(sound->transform()->Find("Se")->gameObject()->GetComponents<AudioSource>().size(), 7u);
  // A later duplicate goes.
  SoundManager* second = Manager(false);
  EXPECT_TRUE(second->gameObject()->IsDestroyPending());
  EXPECT_EQ(SoundManager::Instance(), sound);
}

TEST_F(SoundTest, CrossfadeAlongTheCurveThenTheOldMusicStops) {
  Launch();
  SoundManager* sound = Manager();
  sound->PlayBgm(Bgm::Menu, 1);
  world->StepFrames(6);
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Menu), 1);
  sound->PlayBgm(Bgm::Top, 1);
  struct Frame {
    float menu, top;
  };
  const Frame frames[] = {{0.75f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {-1, 1}, {-1, 1}};
  for (const Frame& f : frames) {
    world->Step();
    EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Menu), f.menu) << Time::FrameCount();
    EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), f.top) << Time::FrameCount();
  }
  EXPECT_EQ(sound->PlayingBgm(), 0);
}

TEST_F(SoundTest, ThirdPieceDuringACrossfadeStopsTheFadingOutSlotAtOnce) {
  Launch();
  SoundManager* sound = Manager();
  sound->PlayBgm(Bgm::Menu, 1);
  world->StepFrames(6);
  sound->PlayBgm(Bgm::Top, 1);
  world->Step();  // Menu 0.75 out, Top 0.25 in
  sound->PlayBgm(Bgm::Game1, 1);
  EXPECT_EQ(Volume(*sound, Bgm::Menu), -1);  // stopped at once
  world->Step();
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), 0.75f);  // fades out from the start of its own fade
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Game1), 0.25f);
  world->StepFrames(3);
  EXPECT_EQ(Volume(*sound, Bgm::Top), -1);
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Game1), 1);
}

TEST_F(SoundTest, MusicWithoutFadeStartsAtFullVolumeEvenOnASlotLeftFadingOut) {
  Launch();
  SoundManager* sound = Manager();
  sound->PlayBgm(Bgm::Menu, 1);
  world->StepFrames(6);
  sound->PlayBgm(Bgm::Top, 1);
  world->Step();
  sound->PlayBgm(Bgm::Game1, 0);  // lands on Menu's slot, which was fading out
  world->StepFrames(8);
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Game1), 1);
}

TEST_F(SoundTest, MusicStoppedThenStartedAgainDuringItsFadeOutKeepsPlaying) {
  Launch();
  SoundManager* sound = Manager();
  sound->PlayBgm(Bgm::Menu, 1);
  world->StepFrames(6);
  sound->StopBgm(Bgm::Menu, 1);
  EXPECT_EQ(sound->PlayingBgm(), -1);
  world->Step();
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Menu), 0.75f);
  sound->PlayBgm(Bgm::Menu, 1);  // restarted from the beginning, fading in
  world->StepFrames(8);
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Menu), 1);
  EXPECT_EQ(sound->PlayingBgm(), 1);
}

TEST_F(SoundTest, TheSameMusicIsNeverRestartedEvenAfterItEnded) {
  Launch();
  SoundManager* sound = Manager();
  AudioSource* clear = sound->BgmSources()[3][0].Get();
  sound->PlayBgm(Bgm::Clear, 0.5f);
  world->Step();
  float time = clear->Time();
  sound->PlayBgm(Bgm::Clear, 0.5f);
  EXPECT_EQ(clear->Time(), time);  // not restarted
  world->StepSeconds(3);
  EXPECT_FALSE(clear->IsPlaying());  // ended by itself
  EXPECT_EQ(sound->PlayingBgm(), 3);
  sound->PlayBgm(Bgm::Clear, 0.5f);
  EXPECT_FALSE(clear->IsPlaying());
  sound->PlayBgm(Bgm::Top, 0.5f);
  sound->PlayBgm(Bgm::Clear, 0.5f);
  EXPECT_TRUE(clear->IsPlaying());
  sound->PlayBgm(Bgm::None, 1);  // ignored
  EXPECT_EQ(sound->PlayingBgm(), 3);
}

TEST_F(SoundTest, VoiceDucksTheMusicFromTheNextFrameAndVideoSilencesIt) {
  Launch();
  SoundManager* sound = Manager();
  sound->PlayBgm(Bgm::Top, 0);
  world->Step();
  sound->SetIsPlayingVoice(true);
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), 1);
  world->Step();
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), 0.1f);
  sound->SetIsPlayingVoice(false);
  world->Step();
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), 1);
  sound->SetIsPlayingVideo(true);
  world->Step();
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), 0);
}

TEST_F(SoundTest, FadesHoldWhileThePauseHoldsTheClockButTheMusicPlaysOn) {
  Launch();
  GameObject::Create("TimeScaler")->AddComponent<tessel::utility::TimeScaler>();
  SoundManager* sound = Manager();
  sound->PlayBgm(Bgm::Top, 1);
  world->Step();
  tessel::utility::TimeScaler::Pause();
  world->StepFrames(8);
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), 0.25f);
  tessel::utility::TimeScaler::Resume();
  world->StepFrames(3);
  EXPECT_FLOAT_EQ(Volume(*sound, Bgm::Top), 1);
}

TEST_F(SoundTest, EffectsPlayOnTheFirstIdleSourceAndNeverSteal) {
  Launch();
  SoundManager* sound = Manager();
  EXPECT_EQ(sound->PlaySe(Se::Decide), 0);
  EXPECT_EQ(sound->PlaySe(Se::Decide), 1);
  EXPECT_EQ(sound->PlaySe(Se::Decide), -1);
  EXPECT_TRUE(sound->IsPlayingSe(Se::Decide, 0));
  sound->StopSe(Se::Decide, 0);
  EXPECT_FALSE(sound->IsPlayingSe(Se::Decide, 0));
  EXPECT_EQ(sound->PlaySe(Se::Decide), 0);
  world->StepSeconds(1);  // both ended
  EXPECT_EQ(sound->PlaySe(Se::Decide), 0);
  struct Case {
    const char* name;
    int id;
  };
  const Case cases[] = {{"no effect", -1}, {"no clip in the row", 1}, {"outside the table", 99}, {"negative", -5}};
  for (const Case& c : cases) EXPECT_EQ(sound->tessel::core::SoundSystem::PlaySe(c.id), -1) << c.name;
  EXPECT_FALSE(sound->IsPlayingSe(Se::Decide, -1));
  EXPECT_FALSE(sound->IsPlayingSe(Se::Decide, 7));
  sound->StopSe(Se::Decide, 9);  // swallowed
  sound->SetSoundSetting(false, true);
  EXPECT_EQ(sound->PlaySe(Se::Decide), -1);
}

TEST_F(SoundTest, RandomEffectsPlayOneOfTheirVariants) {
  Launch();
  SoundManager* sound = Manager();
  platform::Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    int id = sound->ConvertRandom(Se::DieEnemy2);
    ASSERT_GE(id, 20);
    ASSERT_LE(id, 24);
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(sound->ConvertRandom(Se::Decide), 0);
}

TEST_F(SoundTest, MuteIsStoredAndAppliedAtTheNextWake) {
  Launch();
  SoundManager* sound = Manager();
  EXPECT_FALSE(sound->Mute());
  sound->SoundMute();
  EXPECT_TRUE(sound->Mute());
  EXPECT_TRUE(sound->SeSources()[0][0]->Mute());
  EXPECT_TRUE(sound->BgmSources()[2][0]->Mute());

  Launch();  // the stored 1 mutes every source as the manager wakes
  sound = Manager();
  EXPECT_TRUE(sound->Mute());
  EXPECT_TRUE(sound->BgmSources()[0][0]->Mute());
  sound->SoundMute();
  EXPECT_FALSE(sound->BgmSources()[0][0]->Mute());

  Launch();
  EXPECT_EQ(platform::SettingsStore::Instance().GetInt("Mute", -1), 0);
  EXPECT_FALSE(Manager()->Mute());
}

TEST_F(SoundTest, SavedSwitchesApplyWhenTheManagerWakesAfterTheSave) {
  Launch();
  GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  SaveManager::Instance()->Config().IsSe = false;
  SaveManager::Instance()->Save();
  Launch();
  SoundManager* sound = Manager();
  EXPECT_TRUE(sound->IsDisableSe());
  EXPECT_FALSE(sound->IsDisableBgm());
  EXPECT_EQ(sound->PlaySe(Se::Decide), -1);

  // Without a save manager the switches stay on.
  Launch();
  LogCapture log;
  sound = Manager(false);
  EXPECT_FALSE(sound->IsDisableSe());
  EXPECT_TRUE(log.Contains("no save manager"));
}

TEST_F(SoundTest, SceneComponentsPlayThroughTheManagerAndShowInTheTrace) {
  Launch();
  std::vector<std::string> trace;
  Trace::SetSink([&](const TraceEvent& e) {
    if (e.kind == "sound") trace.emplace_back(e.fields);
  });
  Manager();
  EXPECT_EQ(trace, (std::vector<std::string>{"mute off"}));  // the stored switch, applied at wake
  trace.clear();
  GameObject* bgm = GameObject::Create("Music");
  bgm->SetActive(false);
  bgm->AddComponent<PlayBgm>()->_Bgm = Bgm::Menu;
  bgm->SetActive(true);
  GameObject* se = GameObject::Create("Se");
  se->SetActive(false);
  auto* play = se->AddComponent<PlaySe>();
  play->_IsAutoPlay = true;
  se->SetActive(true);
  EXPECT_TRUE(trace.empty());
  world->Step();  // PlaySe's first frame, and the frame PlayBgm waits for
  world->Step();
  Trace::SetSink(nullptr);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_NE(trace[0].find("play clip=se_decide"), std::string::npos) << trace[0];
  EXPECT_NE(trace[1].find("play clip=bgm_menu"), std::string::npos) << trace[1];
  EXPECT_EQ(SoundManager::Instance()->PlayingBgm(), 1);
  EXPECT_TRUE(se->SendMessage("Play"));  // the binding buttons use
}

TEST_F(SoundTest, TheBaseCallsByNumberWorkThroughTheManager) {
  Launch();
  SoundManager* sound = Manager();
  // The popups play the decide and cancel sounds by number, without random variants.
  EXPECT_EQ(sound->PlaySe(static_cast<int>(Se::Decide)), 0);
  EXPECT_EQ(sound->PlaySe(static_cast<int>(Se::DieEnemy2)), 0);
  for (std::size_t row = 20; row <= 24; ++row) {
    EXPECT_EQ(sound->SeSources()[row][0]->IsPlaying(), row == 20) << row;  // no variant drawn
  }
  sound->PlayBgm(static_cast<int>(Bgm::Menu), 0);
  EXPECT_EQ(sound->PlayingBgm(), static_cast<int>(Bgm::Menu));
  sound->SoundMute(true);
  EXPECT_TRUE(sound->SeSources()[0][0]->Mute());
  EXPECT_FALSE(sound->Mute());  // the base call sets the sources only, not the stored switch
  sound->SoundMute(false);
  EXPECT_FALSE(sound->SeSources()[0][0]->Mute());
}

TEST_F(SoundTest, TheMuteIconsAreOneArrayField) {
  Launch();
  GameObject* go = GameObject::Create("ButtonMute");
  auto* mute = go->AddComponent<MuteSound>();
  mute->_Sprite = {Sprite::Get("sound_on"), Sprite::Get("sound_off")};
  std::string dump = SceneDump::Write(*go);
  EXPECT_NE(dump.find("_Sprite = [2]"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("_Sprite0"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("_Sprite1"), std::string::npos) << dump;
  GameObject* copy = Instantiate(go);
  auto* copied = copy->GetComponent<MuteSound>();
  EXPECT_EQ(copied->_Sprite[0], Sprite::Get("sound_on"));
  EXPECT_EQ(copied->_Sprite[1], Sprite::Get("sound_off"));
}

TEST_F(SoundTest, MuteButtonTogglesAndShowsTheStoredState) {
  Launch();
  platform::SettingsStore::Instance().SetInt("Mute", 1);
  Manager();
  GameObject* go = GameObject::Create("ButtonMute");
  go->AddComponent<Button>();
  GameObject* icon = GameObject::Create("Image", go->transform());
  auto* image = icon->AddComponent<Image>();
  auto* mute = go->AddComponent<MuteSound>();
  mute->_Sprite = {Sprite::Get("sound_on"), Sprite::Get("sound_off")};
  world->Step();
  EXPECT_EQ(image->GetSprite(), Sprite::Get("sound_off"));
  go->GetComponent<Button>()->onClick().Invoke();
  EXPECT_EQ(image->GetSprite(), Sprite::Get("sound_on"));
  EXPECT_FALSE(SoundManager::Instance()->Mute());
  go->GetComponent<Button>()->onClick().Invoke();  // not throttled
  EXPECT_EQ(image->GetSprite(), Sprite::Get("sound_off"));
}

}  // namespace

namespace {

// The boot scene wakes the save manager before the sound manager, so the saved switches apply.
TEST_F(SoundTest, BootSceneWakesTheSoundManagerAfterTheSaveHasLoaded) {
  Launch();
  GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  SaveManager::Instance()->Config().IsSe = false;
  SaveManager::Instance()->Save();
  Launch();
  SceneManager::LoadScene("Init");
  world->Step();
  SoundManager* sound = SoundManager::Instance();
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->IsDisableSe());
  EXPECT_EQ(sound->PlaySe(Se::Decide), -1);
  EXPECT_NE(tessel::utility::TimeScaler::Instance(), nullptr);
  EXPECT_TRUE(tessel::utility::TextData::IsInstancing());
  EXPECT_EQ(Time::TargetFrameRate(), 30);
}

}  // namespace
