/*
 * Binds the two button references by field name, after the base class's own fields.
 */
#include "stage/presenter/Pause.h"

namespace tessel::app::action::presenter {

void Pause::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_BtnOpen", _BtnOpen);
  visitor.Field("_BtnHint", _BtnHint);
}

TESSEL_REGISTER(Pause)

}  // namespace tessel::app::action::presenter
