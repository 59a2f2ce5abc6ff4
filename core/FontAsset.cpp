#include "core/FontAsset.h"

namespace tessel::utility {

void FontAsset::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Font", _Font);
}

TESSEL_REGISTER(FontAsset, {})

}  // namespace tessel::utility
