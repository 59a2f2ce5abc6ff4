#include "core/ManagerSetter.h"

#include "core/FadeManager.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/UIManager.h"
#include "engine/Engine.h"

namespace tessel::app::action {

void ManagerSetter::Create(const engine::Ref<engine::GameObject>& prefab, const char* what) {
  if (!prefab) {
    engine::Log::Errorf("ManagerSetter: {} is missing and no template is set", what);
    return;
  }
  // Named like the template, as a manager placed in a scene is.
  engine::Instantiate(prefab.Get())->SetName(prefab->Name());
}

bool ManagerSetter::HasLiveComponent(const char* className) {
  const engine::ComponentClass* cls = engine::ComponentRegistry::Find(className);
  engine::World* world = engine::World::CurrentOrNull();
  if (!cls || !world) return false;
  bool found = false;
  world->ForEachObject(
      [&](engine::GameObject& go) {
        if (found || go.IsDestroyPending()) return;
        for (const auto& component : go.Components()) {
          if (component->GetClass().IsA(*cls) && component->IsLive()) {
            found = true;
            return;
          }
        }
      },
      false);
  return found;
}

void ManagerSetter::Awake() {
  // Each copy wakes inside Create, so every test sees the managers made before it.
  if (!manager::SaveManager::Instance()) Create(_PrefabSaveManager, "SaveManager");
  if (!manager::SoundManager::Instance()) Create(_PrefabSoundManager, "SoundManager");
  if (!manager::UIManager::Instance()) Create(_PrefabUIManager, "UIManager");
  if (!utility::TextData::IsInstancing()) Create(_PrefabTextData, "TextData");
  if (!core::Singleton<core::FadeManager>::Instance()) Create(_PrefabFadeManager, "FadeManager");
  if (!core::Singleton<manager::SceneManager>::Instance()) Create(_PrefabSceneManager, "SceneManager");
  if (!HasLiveComponent("DataManager")) Create(_PrefabDataStageManager, "DataManager");
}

void ManagerSetter::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_PrefabSaveManager", _PrefabSaveManager);
  visitor.Field("_PrefabSoundManager", _PrefabSoundManager);
  visitor.Field("_PrefabUIManager", _PrefabUIManager);
  visitor.Field("_PrefabTextData", _PrefabTextData);
  visitor.Field("_PrefabFadeManager", _PrefabFadeManager);
  visitor.Field("_PrefabSceneManager", _PrefabSceneManager);
  visitor.Field("_PrefabDataStageManager", _PrefabDataStageManager);
}

// Before every other creation hook: the scene's popups subscribe to the popup manager as they wake.
TESSEL_REGISTER(ManagerSetter, { c.Order(-10000); })

}  // namespace tessel::app::action
