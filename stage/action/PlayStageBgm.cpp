/*
 * Picks a music entry from the stage number and hands it to the sound manager once, in Start.
 */
#include "stage/action/PlayStageBgm.h"

#include "stage/action/StageLookup.h"

#include <algorithm>

namespace tessel::app::action {

// With 20 entries, stage 25 takes entry 19. The caller must rule out an empty list first, because
// the upper bound would be -1, below the lower one, which std::clamp leaves undefined.
int PlayStageBgm::EntryOf(int stageNo, int entries) { return std::clamp(stageNo, 0, entries - 1); }

void PlayStageBgm::Start() {
  scene::Stage* stage = FindTaggedStage();
  if (!stage) {
    engine::Log::Errorf("PlayStageBgm on {}: no stage controller tagged \"Stage\"", gameObject()->Name());
    return;
  }
  if (BgmNo.empty()) {
    engine::Log::Errorf("PlayStageBgm on {}: no music listed", gameObject()->Name());
    return;
  }
  auto* sound = manager::SoundManager::Instance();
  if (!sound) return;
  const int entry = EntryOf(stage->StageNo(), static_cast<int>(BgmNo.size()));
  sound->PlayBgm(BgmNo[static_cast<std::size_t>(entry)], kFadeSeconds);
}

void PlayStageBgm::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("BgmNo", BgmNo);
}

TESSEL_REGISTER(PlayStageBgm)

}  // namespace tessel::app::action
