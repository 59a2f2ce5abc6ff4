#include "engine/Registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

std::string WhereText(const engine::SourceLocation& where) {
  std::string_view file = where.file_name();
  // Paths from the source root read the same on every machine.
  size_t first = std::string_view::npos;
  for (std::string_view root : {"/engine/", "/rx/", "/tween/", "/platform/", "/core/", "/scenes/", "/app/",
                                "/tests/", "/bench/"}) {
    first = std::min(first, file.find(root));
  }
  if (first != std::string_view::npos) file = file.substr(first + 1);
  return std::string(file) + ":" + std::to_string(where.line_number());
}

void AbortOnRegistryError(const RegistryError& error) {
  std::fprintf(stderr, "tessel: %s\n", error.what());
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
