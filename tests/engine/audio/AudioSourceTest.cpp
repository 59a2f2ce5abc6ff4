#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct TraceCapture {
  TraceCapture() {
    Trace::SetSink([this](const TraceEvent& e) {
      if (e.kind == "sound") lines.push_back(std::string(e.fields));
    });
  }
  ~TraceCapture() { Trace::SetSink(nullptr); }
  std::vector<std::string> lines;
};

TEST(AudioSource, CallsAreTracedAndTheClipEndsByItself) {
  TraceCapture trace;
  World world;
  AudioClip::Register("se_jump", 0.5f);
  AudioClip::Register("bgm_stage", 2.0f);
  GameObject* sound = GameObject::Create("Sound");
  GameObject* se = GameObject::Create("Se", sound->transform());
  auto* source = se->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip("se_jump");
  source->SetVolume(0.8f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  world.StepSeconds(0.25);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.25f, 0.02f);
  world.StepSeconds(0.3);
  EXPECT_FALSE(source->IsPlaying());  // 0.5 s clip, no loop

  auto* bgm = GameObject::Create("Bgm", sound->transform())->AddComponent<AudioSource>();
  bgm->SetPlayOnAwake(false);
  bgm->SetClip("bgm_stage");
  bgm->SetLoop(true);
  bgm->Play();
  world.StepSeconds(3);
  EXPECT_TRUE(bgm->IsPlaying());
  bgm->Pause();
  EXPECT_FALSE(bgm->IsPlaying());
  EXPECT_TRUE(bgm->IsPaused());
  float at = bgm->Time();
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(bgm->Time(), at);
  bgm->UnPause();
  source->PlayOneShot("se_jump", 0.5f);
  bgm->Stop();
  bgm->Stop();  // stopping a stopped source is not traced again
  EXPECT_EQ(trace.lines, (std::vector<std::string>{
                             "play clip=se_jump source=Sound/Se volume=0.80 loop=0",
                             "play clip=bgm_stage source=Sound/Bgm volume=1.00 loop=1",
                             "pause clip=bgm_stage source=Sound/Bgm",
                             "unpause clip=bgm_stage source=Sound/Bgm",
                             "oneshot clip=se_jump source=Sound/Se volume=0.40",
                             "stop clip=bgm_stage source=Sound/Bgm",
                         }));
}

TEST(AudioSource, TheListenerPausesEverySourceButThoseThatIgnoreIt) {
  TraceCapture trace;
  World world;
  AudioClip::Register("loop", 10.0f);
  auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
  auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
  for (AudioSource* s : {a, b}) {
    s->SetPlayOnAwake(false);
    s->SetClip("loop");
    s->Play();
  }
  b->SetIgnoreListenerPause(true);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::Pause());
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(a->Time(), 0);
  EXPECT_GT(b->Time(), 0.9f);
  AudioListener::SetPause(false);
  world.StepSeconds(1);
  EXPECT_GT(a->Time(), 0.9f);
  // Time scale does not slow audio down.
  Time::SetTimeScale(0);
  world.StepSeconds(1);
  EXPECT_GT(a->Time(), 1.9f);
  // A deactivated source stops; reactivated with play-on-awake it starts over.
  a->SetPlayOnAwake(true);
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(a->IsPlaying());
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_FLOAT_EQ(a->Time(), 0);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"play clip=loop source=A volume=1.00 loop=0",
                                                   "play clip=loop source=B volume=1.00 loop=0", "listener pause",
                                                   "listener unpause",
                                                   "play clip=loop source=A volume=1.00 loop=0"}));
}

TEST(AudioSource, ANewWorldStartsUnpaused) {
  {
    World world;
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.2f);
  }
  World world;
  EXPECT_FALSE(AudioListener::Pause());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);
}

}  // namespace
