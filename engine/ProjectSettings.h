#pragma once
// ProjectSettings: the game's project data, set once from a static initialiser and applied by every World
// as it starts: the names of the game's physics layers, the layer collision matrix, the sorting layers in
// draw order and the game's tags. Without a registration the engine's built-in names stand alone and
// every layer collides with every other.
//
//   const engine::ProjectSettingsRegistration kSettings([](engine::ProjectSettings& s) { s.layers = ...; });

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct ProjectSettings {
  static constexpr int kLayerCount = 32;

  // Layer numbers and names besides the built-in ones ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
  // "Water" 4, "UI" 5).
  std::vector<std::pair<int, std::string>> layers;
  // Bit j of entry i: layers i and j collide. Kept symmetric by SetCollide.
  std::array<std::uint32_t, kLayerCount> collisionMasks;
  // The sorting layers back to front; "Default" is placed first when missing.
  std::vector<std::string> sortingLayers{"Default"};
  // Tags besides the built-in ones ("Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player",
  // "GameController").
  std::vector<std::string> tags;

  ProjectSettings() { collisionMasks.fill(0xffffffffu); }
  void SetCollide(int layer1, int layer2, bool collide);
  // Layer `layer` collides with the layers of `mask` only (both ways).
  void SetCollidesOnlyWith(int layer, std::uint32_t mask);

  // The settings of the game (the defaults above when none were registered).
  static const ProjectSettings& Current();
  static void Register(std::function<void(ProjectSettings&)> build);
  // Names the layers and orders the sorting layers; each new World calls it.
  static void Apply();
  static bool IsTagDefined(std::string_view tag);
};

struct ProjectSettingsRegistration {
  explicit ProjectSettingsRegistration(std::function<void(ProjectSettings&)> build) {
    ProjectSettings::Register(std::move(build));
  }
};

}  // namespace engine
