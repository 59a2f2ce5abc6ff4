#pragma once
// MuteSound: the mute button. Each click toggles the sound manager's mute; the icon on the button's child
// "Image" shows sound on (`_Sprite[0]`) or muted (`_Sprite[1]`).

#include "engine/MonoBehaviour.h"

#include <array>

namespace engine {
class Sprite;
}

namespace tessel::app::manager {

class MuteSound : public engine::MonoBehaviour {
  TESSEL_COMPONENT(MuteSound, engine::MonoBehaviour)

 public:
  void Start() override;
  void OnDestroy() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::array<const engine::Sprite*, 2> _Sprite{};

 private:
  void Refresh();
  int listener_ = 0;
};

}  // namespace tessel::app::manager
