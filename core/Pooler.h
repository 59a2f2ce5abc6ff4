#pragma once
// Pooler: a small stack-based pool of copies of one scene object, kept under a parent. Get hands out a
// pooled copy (or a new one) active; Free puts a copy back inactive; Destroy destroys every pooled copy,
// and copies freed after it are destroyed too.

#include "engine/Engine.h"

#include <vector>

namespace tessel::utility {

class Pooler {
 public:
  // Makes `num` copies of `original` in advance, each under `parent` (local placement kept) and inactive.
  Pooler(engine::GameObject* original, engine::Transform* parent, int num);

  // A pooled copy, or a new one unless `noCreate`; active. Null when none can be had (or the popped copy
  // has been destroyed meanwhile).
  engine::GameObject* Get(bool noCreate = false);
  // Back into the pool, inactive and under the parent; destroyed instead after Destroy().
  void Free(engine::GameObject* go);
  // Destroys every pooled copy and forgets the original and the parent.
  void Destroy();

 private:
  engine::GameObject* MakeCopy();

  std::vector<engine::Ref<engine::GameObject>> _Stack;
  engine::Ref<engine::Transform> _Parent;
  engine::Ref<engine::GameObject> _Original;
  bool destroyed_ = false;
};

}  // namespace tessel::utility
