#include "stage/presenter/HintTemplate.h"

namespace tessel::app::action::presenter {

void HintTemplate::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  Sprite.resize(visitor.BeginList("Sprite", Sprite.size()));
  for (const engine::Sprite*& page : Sprite) engine::Sprite::Field(visitor, "", page);
  visitor.EndList();
}

TESSEL_REGISTER(HintTemplate)

}  // namespace tessel::app::action::presenter
