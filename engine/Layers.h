#pragma once
// The 32 layers by name and number. Index 0 is "Default"; the engine's built-in names stand at 1, 2, 4 and
// 5; the game names the rest.

#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kCount = 32;
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty when the layer has no name.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  template <class... Names>
  static int GetMask(Names... names) {
    int mask = 0;
    ((mask |= Bit(NameToLayer(names))), ...);
    return mask;
  }
  static void Define(int layer, std::string_view name);
  // Back to the engine's built-in names only (each new World, before the project's names).
  static void ResetNames();

 private:
  static int Bit(int layer) { return layer < 0 ? 0 : static_cast<int>(1u << layer); }
};

}  // namespace engine
