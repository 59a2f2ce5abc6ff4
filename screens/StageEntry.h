#pragma once
// StageEntry: the one way the stage lists start a stage: the home screen's classic button and every stage
// cell run these five steps, in this order:
//   1. "Stage{n}" loaded alone (skipped without a scene manager; the other steps run anyway);
//   2. the level's "AllUser" events (GameAnalytics and the publisher's log);
//   3. the hint-used mark and the pending save point cleared;
//   4. banners allowed on the new scene;
//   5. a new-level start for the hearts gate, with the retry-offer and failure counters cleared.
// The load is asynchronous, so steps 2 to 5 run before the stage scene exists. The stage's saved check
// point is left as it is.

namespace tessel::app::scene {

class StageEntry {
 public:
  // `level` is the level's number (EASY 1 .. NIGHTMARE 4, DEBUG -1); `index` the 0-based position of the
  // stage within its level's list.
  static void EnterOneLevel(int stageNo, int level, int index);
};

}  // namespace tessel::app::scene
