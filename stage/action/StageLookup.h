#pragma once
// The stage controller of the loaded stage, on the object tagged "Stage"; null when there is none.

#include "core/Tag.h"
#include "engine/Engine.h"
#include "stage/Stage.h"

namespace tessel::app::action {

inline scene::Stage* FindTaggedStage() {
  engine::GameObject* go = engine::GameObject::FindWithTag(Tag::Stage);
  return go ? go->GetComponent<scene::Stage>() : nullptr;
}

}  // namespace tessel::app::action
