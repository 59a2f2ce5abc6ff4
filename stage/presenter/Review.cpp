/*
 * Places the popup's window and wires its two buttons, all in Start. Start runs after the base's
 * Awake, so the anchoring here replaces the lift done there. A missing window or button is skipped
 * and the rest still works.
 */
#include "stage/presenter/Review.h"

#include "engine/ui/RectTransform.h"
#include "publisher/PelagoUtils.h"
#include "publisher/RectTransformExtensions.h"

namespace tessel::app::action::presenter {

void Review::Start() {
  engine::Transform* window = _UI ? _UI->transform()->Find("Window") : nullptr;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(window)) {
    RectTransformExtensions::SetAnchor(*rect, AnchorPresets::TopCenter, 0, 0);
    // Positive y points up, so hanging below the top anchor takes a negative offset.
    rect->SetAnchoredPosition({0, -WindowTop});
  }
  if (_BtnPositive) {
    _BtnPositive->onClick().AddListener([this] {
      PelagoUtils::OpenReviewURL();
      Close();
    });
  }
  if (_BtnNegative) _BtnNegative->onClick().AddListener([this] { Close(); });
}

void Review::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_BtnPositive", _BtnPositive);
  visitor.Field("_BtnNegative", _BtnNegative);
}

TESSEL_REGISTER(Review)

}  // namespace tessel::app::action::presenter
