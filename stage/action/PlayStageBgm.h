#pragma once
// PlayStageBgm: starts the stage's music on its first frame: entry StageNo of BgmNo (clamped to the
// table, so stage 1 takes entry 1 and every stage past the end takes the last entry), with a 1 s fade.

#include "core/SoundManager.h"
#include "engine/Engine.h"

#include <vector>

namespace tessel::app::action {

class PlayStageBgm : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PlayStageBgm, engine::MonoBehaviour)

 public:
  static constexpr int kDefaultEntries = 20;
  static constexpr float kFadeSeconds = 1.0f;

  // The entry of stage `stageNo`: stageNo clamped to 0 .. entries - 1.
  static int EntryOf(int stageNo, int entries);

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::vector<manager::SoundManager::Bgm> BgmNo =
      std::vector<manager::SoundManager::Bgm>(kDefaultEntries, manager::SoundManager::Bgm::Game1);
};

}  // namespace tessel::app::action
