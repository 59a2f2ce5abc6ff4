#include "engine/ProjectSettings.h"

#include "engine/Layers.h"
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kBuiltInTags[] = {"Untagged", "Respawn",   "Finish",        "EditorOnly",
                                             "MainCamera", "Player", "GameController"};

ProjectSettings& Settings() {
  static ProjectSettings settings;
  return settings;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < ProjectSettings::kLayerCount; }

}  // namespace

void ProjectSettings::SetCollide(int layer1, int layer2, bool collide) {
  if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
  auto set = [&](int a, int b) {
    auto& mask = collisionMasks[static_cast<size_t>(a)];
    mask = collide ? mask | (1u << b) : mask & ~(1u << b);
  };
  set(layer1, layer2);
  set(layer2, layer1);
}

void ProjectSettings::SetCollidesOnlyWith(int layer, std::uint32_t mask) {
  for (int other = 0; other < kLayerCount; ++other) SetCollide(layer, other, (mask >> other) & 1u);
}

const ProjectSettings& ProjectSettings::Current() { return Settings(); }

void ProjectSettings::Register(std::function<void(ProjectSettings&)> build) { build(Settings()); }

void ProjectSettings::Apply() {
  const ProjectSettings& settings = Settings();
  LayerMask::ResetNames();
  for (const auto& [layer, name] : settings.layers) LayerMask::Define(layer, name);
  SortingLayer::SetOrder(settings.sortingLayers);
}

bool ProjectSettings::IsTagDefined(std::string_view tag) {
  const auto& tags = Settings().tags;
  return std::find(std::begin(kBuiltInTags), std::end(kBuiltInTags), tag) != std::end(kBuiltInTags) ||
         std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
