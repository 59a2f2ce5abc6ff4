#pragma once
// PrefabCollectionItem: on each prize's template (whose address is the prize code): the prize picture and
// its voice clip (none for goods), both set in the editor.

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace tessel::app::collection {

class PrefabCollectionItem : public engine::MonoBehaviour {
  TESSEL_COMPONENT(PrefabCollectionItem, engine::MonoBehaviour)

 public:
  const engine::Sprite* Sprite() const { return _Sprite; }
  const engine::AudioClip* Audio() const { return _Audio; }

  const engine::Sprite* _Sprite = nullptr;
  const engine::AudioClip* _Audio = nullptr;
};

}  // namespace tessel::app::collection
