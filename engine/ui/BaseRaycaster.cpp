#include "engine/ui/BaseRaycaster.h"

#include "engine/World.h"

#include <algorithm>

namespace engine {
namespace {
class Raycasters final : public WorldService {
 public:
  std::vector<BaseRaycaster*> enabled;
  int next = 1;
};
Raycasters& List() { return World::Current().Service<Raycasters>(); }
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return List().enabled; }

void BaseRaycaster::OnEnable() {
  Raycasters& list = List();
  sequence_ = list.next++;
  list.enabled.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(List().enabled, this); }

TESSEL_REGISTER(BaseRaycaster)

}  // namespace engine
