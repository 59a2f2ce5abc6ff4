#include "engine/render/QualitySettings.h"

#include "engine/PerWorld.h"

#include <algorithm>

namespace engine {
namespace {
PerWorld<int> gVSyncCount([] { return 1; });
}  // namespace

int QualitySettings::VSyncCount() { return gVSyncCount; }
void QualitySettings::SetVSyncCount(int count) { gVSyncCount = std::clamp(count, 0, 4); }

}  // namespace engine
