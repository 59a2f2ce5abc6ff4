#pragma once
// Opening: the controller of an opening-movie scene. It listens for the stop of the timeline on its own
// object; when the timeline stops it sets the first-launch mark, saves and loads the stage of the first row
// of its own stage table alone. It hands out nothing else: the starting stage, the routing flag and the
// first stage's name stay as they are.

#include "core/Base.h"
#include "core/DataStage.h"

namespace engine {
class PlayableDirector;
}  // namespace engine

namespace tessel::app::scene {

class Opening : public Base {
  TESSEL_COMPONENT(Opening, Base)

 public:
  // The stage order; only its first row is read.
  data::DataStage _DataStage;

  void Start() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  void OnStopped();

  engine::Ref<engine::PlayableDirector> director_;
  int listener_ = -1;
};

}  // namespace tessel::app::scene
