#pragma once
// LayerSettings: the game's project settings, registered with the engine and applied by every World as it
// starts: the numbers of the layers of Layer, the collision matrix between them, the sorting layers of
// Sorting in draw order and the tags of Tag.
//
// The matrix: the player and the ordinary stage objects live on "Default".
//   "Zone"      trigger areas (missile recycling, hiding places); they meet every layer but "Zone" itself
//               and the two "vs" layers, so a hidden player stays inside the trigger that hid it.
//   "Gimmick"   meets what "Default" meets.
//   "Hidden"    the hidden player: meets "Zone" only, so nothing on the stage touches it while hidden.
//   "vsDefault" meets "Default" only (spent switches, still standing on the ground).
//   "vsPlayer"  meets "Default" only: the follow camera's walls and the vehicles stop the player and the
//               stage's ordinary objects, never a gimmick, a zone or the hidden player.

namespace tessel::app {

struct LayerSettings {
  static constexpr int Default = 0;
  static constexpr int Ignore = 2;
  static constexpr int Zone = 8;
  static constexpr int Gimmick = 9;
  static constexpr int Hidden = 10;
  static constexpr int vsDefault = 11;
  static constexpr int vsPlayer = 12;
};

}  // namespace tessel::app
