/*
 * Waits for the timeline on its own object to stop, then records the opening as done and moves to
 * a stage. Start keeps the listener's number so that OnDestroy can remove a callback that holds a
 * plain this pointer.
 */
#include "screens/Opening.h"

#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "engine/timeline/PlayableDirector.h"

#include <fmt/format.h>

namespace tessel::app::scene {

void Opening::Start() {
  director_ = GetComponent<engine::PlayableDirector>();
  if (!director_) {
    engine::Log::Errorf("Opening: no timeline player on {}", gameObject()->Name());
    return;
  }
  listener_ = director_->stopped().AddListener([this](engine::PlayableDirector&) { OnStopped(); });
}

void Opening::OnDestroy() {
  // A negative number means that nothing was registered, as when Start found no timeline.
  if (director_ && listener_ >= 0) director_->stopped().RemoveListener(listener_);
  listener_ = -1;
  Base::OnDestroy();
}

void Opening::OnStopped() {
  // Checked before the mark is set, so an empty table leaves the opening unrecorded.
  if (_DataStage.Order.empty()) {
    engine::Log::Error("Opening: the stage table is empty; no stage to load");
    return;
  }
  if (auto* save = manager::SaveManager::Instance()) {
    save->Config().IsOpning = true;
    save->Save();
  }
  if (auto* stack = manager::SceneManager::Instance()) {
    stack->Change(fmt::format("Stage{0}", _DataStage.Order.front().StageNo), true);
  }
}

void Opening::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_DataStage", _DataStage);
}

TESSEL_REGISTER(Opening)

}  // namespace tessel::app::scene
