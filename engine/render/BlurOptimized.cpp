#include "engine/render/BlurOptimized.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Trace.h"
#include "engine/ObjectPath.h"

#include <fmt/format.h>

namespace engine {

void BlurOptimized::OnEnable() {
  if (Trace::Enabled()) {
    Trace::Emit("render", fmt::format("blur on {} downsample={} size={} iterations={}", ObjectPath(*gameObject()),
                                      downsample_, blurSize_, blurIterations_));
  }
}

void BlurOptimized::OnDisable() {
  if (Trace::Enabled()) Trace::Emit("render", "blur off " + ObjectPath(*gameObject()));
}

void BlurOptimized::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("downsample", downsample_);
  visitor.Field("blurSize", blurSize_);
  visitor.Field("blurIterations", blurIterations_);
}

TESSEL_REGISTER(BlurOptimized)

}  // namespace engine
