#include "core/Splash.h"

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace tessel::utility {
namespace {

int ActiveBuildIndex() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->BuildIndex() : -1;
}

}  // namespace

void Splash::Awake() { _BuildIndex = ActiveBuildIndex(); }

void Splash::Update() {
  int index = ActiveBuildIndex();
  if (index != _BuildIndex) {
    _BuildIndex = index;
    if (!fading_) {
      fading_ = true;
      fadeTime_ = 0;
      startAlpha_ = _Splash ? _Splash->GetColor().a : 1.0f;
    }
  }
  if (!fading_) return;
  fadeTime_ += engine::Time::DeltaTime();
  const float t = _FadeSec > 0 ? std::min(fadeTime_ / _FadeSec, 1.0f) : 1.0f;
  if (_Splash) {
    engine::Color c = _Splash->GetColor();
    c.a = startAlpha_ * (1 - t);
    _Splash->SetColor(c);
  }
  if (t >= 1.0f) {
    fading_ = false;
    engine::Destroy(gameObject());
  }
}

void Splash::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Splash", _Splash);
  visitor.Field("_FadeSec", _FadeSec);
}

TESSEL_REGISTER(Splash, {})

}  // namespace tessel::utility
