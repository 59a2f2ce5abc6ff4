#pragma once
// The path of an object from its root ("Canvas/Hud/ButtonRetry"), as traces name objects and as the
// runner's script finds them.

#include "engine/GameObject.h"

#include <string>

namespace engine {

inline std::string ObjectPath(const GameObject& object) {
  std::string path = object.Name();
  for (Transform* t = object.transform()->Parent(); t; t = t->Parent()) path = t->gameObject()->Name() + "/" + path;
  return path;
}

}  // namespace engine
