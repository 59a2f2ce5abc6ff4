#include "core/collection/PrefabCollectionItem.h"

namespace tessel::app::collection {

TESSEL_REGISTER(PrefabCollectionItem, "tessel::app::collection")

}  // namespace tessel::app::collection
