#include "core/collection/PrefabCollectionItem.h"

namespace tessel::app::collection {

TESSEL_REGISTER(PrefabCollectionItem)

}  // namespace tessel::app::collection
