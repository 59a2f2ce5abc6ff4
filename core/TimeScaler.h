#pragma once
// TimeScaler: the nested pause of the game clock. The clock stops at the first pause and runs again only
// when every pause has been released. Keepers are scene data: each pausing scene holds one, and none
// survives a load. The latest keeper alive is the live one and the count lives with it; when it goes, the
// latest one still alive takes the role back with its own count. Without one, Pause and Resume do nothing.

#include "engine/MonoBehaviour.h"

namespace tessel::utility {

class TimeScaler : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TimeScaler, engine::MonoBehaviour)

 public:
  // With a live keeper: time scale 0 when nothing was paused yet, then one more pause.
  static void Pause();
  // With a live keeper: one pause fewer (never below 0); time scale 1 once none is left.
  static void Resume();

  // The live keeper, or null.
  static TimeScaler* Instance();
  // Pauses not yet released.
  static int Count();

  void Awake() override;
  void OnDestroy() override;

 private:
  int _Count = 0;  // pauses of this keeper not yet released
};

}  // namespace tessel::utility
