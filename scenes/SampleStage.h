#pragma once
// The sample stages: a scene "Stage{N}" for each of the first stage numbers of level EASY in the built-in
// table, all of one short layout built from the stage controller, the player, the follow camera, plain
// colliders and the event core. From left to right: the start on a strip of ground, a gap over the pit,
// a check point, a raised platform with a star coin on it, the goal near the right end.
//
// Every scene holds, under its root "Stage" (the controller, tagged "Stage"): its own pause keeper, the
// main camera with its follow rules, the event system, the canvas tagged "Canvas/Root" (background, coin
// label, star-coin image, the HUD of StageHud, whose Canvas/Hud/ButtonLeft, ButtonRight and ButtonJump
// drive the player, the clear popup of GameClearPopup and the game-over popups of GameOverPopups), and
// "Field" with the ground ("Ground"), the pit ("Dead", a trigger under the whole stage), the check point
// (its trigger records save point 1 as reached; the controller's check point 1 puts the player there on
// the next start), the star coin (kind 0), the goal ("Goal") and the player ("Player", at kStartX on the
// ground).

#include "engine/Engine.h"

#include <string>
#include <vector>

namespace tessel::scenes {

// EASY stages that get a sample scene.
inline constexpr int kSampleStageCount = 3;

// The sample layout, in world units. The ground's top is y 0; the player is 1 x 1.
struct SampleStageLayout {
  static constexpr float kStartX = 2;        // the player's start
  static constexpr float kGapLeft = 12;      // the gap over the pit, between the two strips of ground
  static constexpr float kGapRight = 14;
  static constexpr float kCheckPointX = 15.5f;
  static constexpr float kPlatformX = 18;    // centre of the raised platform
  static constexpr float kPlatformTop = 2;
  static constexpr float kGoalX = 30;
  static constexpr float kRightEnd = 32;     // the stage's right end; its left end is x 0
};

// The scene names of the sample stages ("Stage101", ...), in table order.
std::vector<std::string> SampleStageNames();

// Builds the sample layout into the scene being loaded; the stage number comes from the scene's name.
void BuildSampleStage(engine::Scene& scene);

}  // namespace tessel::scenes
