#pragma once
// ManagerSetter: lets a scene start on its own (a stage opened directly). As its object wakes, before any
// other component of its scene, it creates from its templates every framework manager that is missing, in
// this order: save, sound, popup, text, fade, scene and master-data managers. Each copy wakes before the
// next test, so the sound manager reads the save data that the save manager has loaded. An existing
// manager is never replaced; an empty template for a missing manager is logged and skipped.

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace tessel::app::action {

class ManagerSetter : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ManagerSetter, engine::MonoBehaviour)

 public:
  // Templates, each with exactly the one manager component named; empty by default.
  engine::Ref<engine::GameObject> _PrefabSaveManager;
  engine::Ref<engine::GameObject> _PrefabSoundManager;
  engine::Ref<engine::GameObject> _PrefabUIManager;
  engine::Ref<engine::GameObject> _PrefabTextData;
  engine::Ref<engine::GameObject> _PrefabFadeManager;
  engine::Ref<engine::GameObject> _PrefabSceneManager;
  engine::Ref<engine::GameObject> _PrefabDataStageManager;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // Creates a copy of `prefab` for the missing manager `what`; logs an error when the template is empty.
  // Shared with the server-client setter.
  static void Create(const engine::Ref<engine::GameObject>& prefab, const char* what);
  // Whether a live component of the class named `className` (subclasses count) is on an active object of
  // the loaded scenes; for managers of the layers above, which this layer cannot name as types.
  static bool HasLiveComponent(const char* className);
};

}  // namespace tessel::app::action
