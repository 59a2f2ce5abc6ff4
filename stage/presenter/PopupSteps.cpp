/*
 * Decides whether the roulette opens at once or behind a rewarded video, and turns a UI frame into
 * a screen rectangle for a native ad. The two functions share no state. The roulette's only memory
 * is the save's `IsRoulette` flag.
 */
#include "stage/presenter/PopupSteps.h"

#include "core/SaveManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "publisher/PelagoUtils.h"
#include "publisher/ad/AdVideo.h"

#include <cmath>
#include <string>

namespace tessel::app::action::presenter {

using manager::SaveManager;

void OfferRoulette(std::string_view placement, const std::function<void()>& open) {
  SaveManager* save = SaveManager::Instance();
  if (save && save->Config().IsRoulette) {
    ad::AdVideo::Show(placement, open);
    return;
  }
  // Without a save manager this path runs too, and nothing is recorded.
  open();
  if (save) {
    save->Config().IsRoulette = true;
    save->Save();
  }
}

NativeRect NativeRectOf(const engine::RectTransform& bounds, engine::Camera& camera, float ipadInset, float ipadDrop) {
  const engine::Vector3 p = bounds.Position();
  const engine::Rect rect = bounds.GetRect();
  const engine::Vector3 k = bounds.LossyScale();
  const float halfW = 0.5f * rect.width * k.x;
  const float halfH = 0.5f * rect.height * k.y;
  // Takes the position as the rectangle's centre, so the frame needs a centred pivot and no
  // rotation.
  const engine::Vector3 topLeft = camera.WorldToScreenPoint({p.x - halfW, p.y + halfH, p.z});
  const engine::Vector3 bottomRight = camera.WorldToScreenPoint({p.x + halfW, p.y - halfH, p.z});
  NativeRect r;
  r.x = topLeft.x;
  r.width = bottomRight.x - topLeft.x;
  r.height = std::abs(bottomRight.y - topLeft.y);
  // Screen points count y from the bottom, so the top edge is flipped: centre 400 and height 200
  // on a 1920 screen give 1920 - (100 + 400) = 1420.
  r.y = static_cast<float>(engine::Screen::Height()) - (0.5f * r.height + camera.WorldToScreenPoint(p).y);
  if (PelagoUtils::isIpad()) {
    // The shifts need the full size, so they come before the shrink: inset 0.2 on width 300 moves
    // x by 30 and leaves 240, still centred.
    r.x += 0.5f * ipadInset * r.width;
    r.y += ipadDrop * ipadInset * r.height;
    r.width *= 1 - ipadInset;
    r.height *= 1 - ipadInset;
  }
  return r;
}

}  // namespace tessel::app::action::presenter
