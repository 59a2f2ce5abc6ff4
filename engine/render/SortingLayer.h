#pragma once
// SortingLayer: the named sorting layers renderers draw in, back to front. "Default" (id 0) always exists;
// the project's order (ProjectSettings) may put layers behind it. Ids name a layer for good; values give
// the draw position, Default at 0, layers behind it below 0.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // Adds a layer above the existing ones; returns its id (the existing id when the name is known).
  static int Define(std::string_view name);
  // Replaces every layer by `backToFront` ("Default" goes first when missing); ids follow that order,
  // Default keeping 0.
  static void SetOrder(const std::vector<std::string>& backToFront);
  // 0 (Default) for an unknown name.
  static int NameToID(std::string_view name);
  static std::string IDToName(int id);
  // The draw position of the layer: higher draws on top; Default is 0; 0 for an unknown name.
  static int GetLayerValueFromName(std::string_view name);
  static bool IsValid(std::string_view name);
};

}  // namespace engine
