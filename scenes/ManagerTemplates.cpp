// The managers' templates: one manager component each, with the tables of the boot scene and the
// keep-alive component where the manager has no keep-alive step of its own.

#include "scenes/ManagerTemplates.h"

#include "core/DontDestroy.h"
#include "core/FadeManager.h"
#include "core/ManagerSetter.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/UIManager.h"
#include "core/gacha/ManagerSetter.h"
#include "core/net/Api.h"
#include "core/net/ApiManager.h"
#include "core/net/ConnectionManager.h"
#include "core/net/TimeManager.h"
#include "engine/Engine.h"
#include "publisher/DataManager.h"
#include "scenes/BuiltInMasterData.h"
#include "scenes/BuiltInTables.h"

namespace tessel::scenes {

namespace {

using engine::GameObject;

// A template of one manager of type M, named like it.
template <class M>
M* ManagerObject(const char* name, bool keepAlive) {
  // Callers add tables or further components to the returned manager's object, so one object
  // carries everything the template needs.
  GameObject* go = GameObject::Create(name);
  M* manager = go->AddComponent<M>();
  // It sits on the manager's own object, so components added there later, such as the Api, are
  // kept along with the manager.
  if (keepAlive) go->AddComponent<utility::DontDestroy>();
  return manager;
}

// Each registration ties a resource path to a function that builds the object. The paths must stay
// equal to the strings loaded by the two setter functions below, as nothing checks them at compile
// time.
const engine::TemplateRegistration kSaveManager("Managers/SaveManager", [] {
  return ManagerObject<app::manager::SaveManager>("SaveManager", false)->gameObject();
});

const engine::TemplateRegistration kSoundManager("Managers/SoundManager", [] {
  auto* sound = ManagerObject<app::manager::SoundManager>("SoundManager", false);
  // The music clips are appended to the pool, so this must run just once per component; here the
  // component is newly made.
  SetBuiltInSounds(*sound);
  return sound->gameObject();
});

const engine::TemplateRegistration kUIManager("Managers/UIManager", [] {
  return ManagerObject<app::manager::UIManager>("UIManager", true)->gameObject();
});

const engine::TemplateRegistration kTextData("Managers/TextData", [] {
  auto* text = ManagerObject<utility::TextData>("TextData", true);
  // The same constant text that the boot scene uses, so a scene started on its own shows the same
  // wording.
  text->_Json = BuiltInTextTable();
  return text->gameObject();
});

const engine::TemplateRegistration kFadeManager("Managers/FadeManager", [] {
  return ManagerObject<core::FadeManager>("FadeManager", false)->gameObject();
});

const engine::TemplateRegistration kSceneManager("Managers/SceneManager", [] {
  return ManagerObject<app::manager::SceneManager>("SceneManager", true)->gameObject();
});

const engine::TemplateRegistration kDataManager("Managers/DataManager", [] {
  auto* data = ManagerObject<app::manager::DataManager>("DataManager", false);
  // Appends stage rows and roulette sectors to the new component's tables: five rows in the short
  // table, forty in the full one, eight sectors.
  SetBuiltInMasterData(*data);
  return data->gameObject();
});

const engine::TemplateRegistration kApiManager("Managers/ApiManager", [] {
  auto* api = ManagerObject<app::network::ApiManager>("ApiManager", true);
  // The Api component is added to the manager's own object and then linked, the same pairing as in
  // the boot scene; without the link the manager's `_Api` field would stay unset.
  api->_Api.Reset(api->gameObject()->AddComponent<app::network::Api>());
  return api->gameObject();
});

const engine::TemplateRegistration kConnectionManager("Managers/ConnectionManager", [] {
  return ManagerObject<app::network::ConnectionManager>("ConnectionManager", true)->gameObject();
});

const engine::TemplateRegistration kTimeManager("Managers/TimeManager", [] {
  return ManagerObject<app::network::TimeManager>("TimeManager", true)->gameObject();
});

}  // namespace

// Loads each template by its path and stores it in the matching field. Adding a manager here takes
// three matching pieces: a registration above, a field on the setter and a load line.
void AddManagerSetter() {
  auto* setter = GameObject::Create("ManagerSetter")->AddComponent<app::action::ManagerSetter>();
  setter->_PrefabSaveManager.Reset(engine::Resources::Load("Managers/SaveManager"));
  setter->_PrefabSoundManager.Reset(engine::Resources::Load("Managers/SoundManager"));
  setter->_PrefabUIManager.Reset(engine::Resources::Load("Managers/UIManager"));
  setter->_PrefabTextData.Reset(engine::Resources::Load("Managers/TextData"));
  setter->_PrefabFadeManager.Reset(engine::Resources::Load("Managers/FadeManager"));
  setter->_PrefabSceneManager.Reset(engine::Resources::Load("Managers/SceneManager"));
  // The field's name differs from the template's: this one takes the whole data manager, with its
  // stage, shop and roulette tables.
  setter->_PrefabDataStageManager.Reset(engine::Resources::Load("Managers/DataManager"));
}

// Uses the gacha namespace's setter, a separate class from the one above despite the shared name.
// It covers just the three server-side managers, so the save, sound and other framework managers
// must come from the first setter.
void AddGachaManagerSetter() {
  auto* setter = GameObject::Create("GachaManagerSetter")->AddComponent<app::gacha::ManagerSetter>();
  setter->_PrefabApiManager.Reset(engine::Resources::Load("Managers/ApiManager"));
  setter->_PrefabConnectionManager.Reset(engine::Resources::Load("Managers/ConnectionManager"));
  setter->_PrefabTimeManager.Reset(engine::Resources::Load("Managers/TimeManager"));
}

}  // namespace tessel::scenes
