#pragma once
// Splash: a start-up cover that fades out at the first scene change and then destroys its whole object.
// It lives on an object kept across scene loads.

#include "engine/MonoBehaviour.h"

namespace engine {
class Graphic;
}

namespace tessel::utility {

class Splash : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Splash, engine::MonoBehaviour)

 public:
  void Awake() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Graphic> _Splash;  // the cover
  float _FadeSec = 0.5f;                 // seconds of game time
  int _BuildIndex = 0;                   // the build index of the scene active last

 private:
  bool fading_ = false;
  float fadeTime_ = 0;
  float startAlpha_ = 1;
};

}  // namespace tessel::utility
