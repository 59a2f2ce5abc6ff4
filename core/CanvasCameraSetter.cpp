#include "core/CanvasCameraSetter.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace tessel::utility {

void CanvasCameraSetter::Update() {
  auto* canvas = GetComponent<engine::Canvas>();
  if (!canvas) return;
  engine::Camera* main = engine::Camera::Main();
  if (canvas->WorldCamera() != main) canvas->SetWorldCamera(main);
}

TESSEL_REGISTER(CanvasCameraSetter, {})

}  // namespace tessel::utility
