/*
 * Registers the component, which adds no behaviour of its own to MonoBehaviour.
 */
#include "publisher/sdk/GameAnalytics.h"

namespace gameanalyticssdk {

TESSEL_REGISTER(GameAnalytics)

}  // namespace gameanalyticssdk
