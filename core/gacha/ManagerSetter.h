#pragma once
// ManagerSetter (server client): lets a server scene start on its own. As its object wakes, before any
// other component of its scene, it creates from its templates each game-server manager that is missing,
// in this order: API manager, connection manager, server clock. An existing manager is never replaced.
//
// Component class names are unique across namespaces, and the framework's setter holds "ManagerSetter";
// this one is registered as "GachaManagerSetter".

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace tessel::app::gacha {

class ManagerSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ManagerSetter, engine::MonoBehaviour)

 public:
  // Templates, each with exactly the one manager component named; empty by default.
  engine::Ref<engine::GameObject> _PrefabApiManager;
  engine::Ref<engine::GameObject> _PrefabConnectionManager;
  engine::Ref<engine::GameObject> _PrefabTimeManager;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace tessel::app::gacha
