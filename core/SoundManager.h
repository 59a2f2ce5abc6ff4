#pragma once
// SoundManager: the game's sound player. It names the music and sound-effect ids, applies the save data's
// sound switches and the stored mute setting when it wakes (the save manager must have loaded by then),
// plays some sound effects as one of several random variants, and toggles mute for the mute button.

#include "core/SoundSystem.h"

#include <string_view>
#include <vector>

namespace tessel::app::manager {

class SoundManager : public core::SoundSystem {
  TESSEL_COMPONENT(SoundManager, core::SoundSystem)

 public:
  // Music ids: rows of the music table.
  enum class Bgm { None = -1, Top = 0, Menu = 1, Game1 = 2, Clear = 3 };
  // Sound-effect ids: rows of the sound-effect table (at least 47 rows; 21 to 44 are random variants).
  enum class Se {
    Decide = 0, Cancel = 1, VcStage = 2, VcGameover1 = 3, VcRetry1 = 4, VcClear1 = 5, VcPause = 6,
    VcGiveup1 = 7, Jump = 8, Coin = 9, Die = 10, GetMushroom = 11, GetStar = 12, EnterPipe = 13,
    AttackWeak = 14, AttackStrong = 15, Switch = 16, Chicken = 17, Save = 18, DieEnemy1 = 19, DieEnemy2 = 20,
    BonusExchange = 45, BonusTicket = 46,
  };
  // Sound effect `Se` is played as one of the ids Se, Se+1, ..., Se+Count-1, at random.
  struct RandomSe {
    SoundManager::Se Se = SoundManager::Se::Decide;
    int Count = 0;
    void VisitFields(engine::FieldVisitor& visitor);
  };

  // The stored-settings key of the mute switch.
  static constexpr std::string_view KeyMute = "Mute";

  // The live sound manager, or null.
  static SoundManager* Instance();

  // The base's by-number calls stay callable through the manager (the popups play their sounds so).
  using SoundSystem::PlayBgm;
  using SoundSystem::PlaySe;
  using SoundSystem::SoundMute;
  void PlayBgm(Bgm id, float time);
  int PlaySe(Se id);
  void StopSe(Se id, int index);
  bool IsPlayingSe(Se id, int index) const;
  // Stops music `id` over `time` seconds when it is the music playing.
  void StopBgm(Bgm id, float time);
  // Toggles mute and stores it at once.
  void SoundMute();
  bool Mute() const { return mute_; }
  // The id to play for `id`: a random variant when `_Random` names it.
  int ConvertRandom(Se id) const;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<RandomSe> _Random;

 protected:
  void UpdateBgm() override;
  void UpdateSe() override;

 private:
  bool mute_ = false;
};

}  // namespace tessel::app::manager
