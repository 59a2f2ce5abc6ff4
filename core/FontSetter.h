#pragma once
// FontSetter: gives its label the override font of TextData when there is one (never, in this game).

#include "engine/MonoBehaviour.h"

namespace tessel::utility {

class FontSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(FontSetter, engine::MonoBehaviour)

 public:
  void Start() override;
};

}  // namespace tessel::utility
