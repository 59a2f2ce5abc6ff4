/*
 * Keeps at most one heart animation alive through a shared reference, which Show fills and Hide
 * clears.
 */
#include "publisher/DecreaseHeartAni.h"

namespace {

// An object already waiting for destruction counts as gone, so Show can create a new one without
// waiting for the old one to disappear.
engine::GameObject* Live() {
  engine::GameObject* go = DecreaseHeartAni::s_decreaseHeartAni->Get();
  return go && !go->IsDestroyPending() ? go : nullptr;
}

}  // namespace

void DecreaseHeartAni::Show() {
  if (Live()) return;
  engine::GameObject* original = engine::Resources::Load(kTemplate);
  if (!original) {
    engine::Log::Warningf("DecreaseHeartAni: no template {}", kTemplate);
    return;
  }
  engine::GameObject* go = engine::Instantiate(original);
  go->transform()->SetLocalScale({1, 1, 1});
  s_decreaseHeartAni->Reset(go);
}

void DecreaseHeartAni::Hide() {
  if (engine::GameObject* go = Live()) {
    // Destruction is deferred, so the object is deactivated first to vanish at once.
    go->SetActive(false);
    engine::Destroy(go);
  }
  s_decreaseHeartAni->Reset(nullptr);
}

TESSEL_REGISTER(DecreaseHeartAni)
