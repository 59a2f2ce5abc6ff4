/*
 * Hands the page pictures to the field visitor under the name "Sprite", after the base class's
 * fields.
 */
#include "stage/presenter/HintTemplate.h"

namespace tessel::app::action::presenter {

void HintTemplate::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  engine::Sprite::ListField(visitor, "Sprite", Sprite);
}

TESSEL_REGISTER(HintTemplate)

}  // namespace tessel::app::action::presenter
