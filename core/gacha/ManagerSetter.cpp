#include "core/gacha/ManagerSetter.h"

#include "core/ManagerSetter.h"
#include "core/net/ApiManager.h"
#include "core/net/ConnectionManager.h"
#include "core/net/TimeManager.h"
#include "engine/Engine.h"

namespace tessel::app::gacha {

void ManagerSetter::Awake() {
  using action::ManagerSetter;
  if (!core::Singleton<network::ApiManager>::Instance()) ManagerSetter::Create(_PrefabApiManager, "ApiManager");
  if (!core::Singleton<network::ConnectionManager>::Instance()) {
    ManagerSetter::Create(_PrefabConnectionManager, "ConnectionManager");
  }
  if (!core::Singleton<network::TimeManager>::Instance()) ManagerSetter::Create(_PrefabTimeManager, "TimeManager");
}

void ManagerSetter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_PrefabApiManager", _PrefabApiManager);
  visitor.Field("_PrefabConnectionManager", _PrefabConnectionManager);
  visitor.Field("_PrefabTimeManager", _PrefabTimeManager);
}

// Registered under a name of its own (see the header).
using GachaManagerSetter = ManagerSetter;
TESSEL_REGISTER(GachaManagerSetter, { c.Order(-10000); })

}  // namespace tessel::app::gacha
