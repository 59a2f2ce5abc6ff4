/*
 * Sets up the popup manager, the button sounds and the server popups in a world, and lets tests
 * look up a popup's state, buttons and labels by object name.
 */
#include "tests/support/core/ServerPopupScene.h"

#include "core/SceneObjectExtension.h"
#include "core/TextData.h"
#include "core/UIManager.h"
#include "core/net/ServerPopupTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "tests/support/core/PopupScene.h"

#include <nlohmann/json.hpp>

namespace tessel::test {

void MakeServerPopups(engine::World& world, bool keepAlive) {
  app::manager::UIManager* popups = MakePopupManager();
  MakeButtonSounds();
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas("Canvas");
  app::presenter::PlaceServerPopups(canvas->transform());
  // The popups are kept along with the canvas they hang under. The sound object is looked up by
  // the name MakeButtonSounds gives it, so the two names must match.
  if (keepAlive) {
    engine::DontDestroyOnLoad(popups->gameObject());
    engine::DontDestroyOnLoad(canvas->gameObject());
    engine::DontDestroyOnLoad(engine::GameObject::Find("Sound"));
  }
  world.Step();
}

// The pair ("ok", "Yes") becomes {"Text":{"ok":"Yes","ok_jp":"Yes"}}. If a key comes twice, the
// later text wins.
void MakeTextTable(const std::vector<std::pair<std::string, std::string>>& texts) {
  nlohmann::json table = nlohmann::json::object();
  for (const auto& [key, text] : texts) {
    table[key] = text;
    table[key + "_jp"] = text;
  }
  engine::GameObject* go = engine::GameObject::Create("TextData");
  // The JSON is set while the object is inactive, so it is there when the component wakes.
  go->SetActive(false);
  go->AddComponent<utility::TextData>()->_Json = nlohmann::json{{"Text", table}}.dump();
  go->SetActive(true);
}

bool IsOpen(const core::ui::UIBase* popup) {
  // A null popup counts as closed, and so does one without a "Root".
  if (!popup || !popup->IsShow()) return false;
  engine::Transform* root = popup->transform()->Find("Root");
  return root && root->gameObject()->ActiveSelf();
}

engine::Button* ButtonOf(const core::ui::UIBase* popup, const std::string& name) {
  engine::GameObject* found = core::SceneObjectExtension::FindObject(popup->gameObject(), name);
  return found ? found->GetComponent<engine::Button>() : nullptr;
}

std::string LabelOf(const core::ui::UIBase* popup, const std::string& name) {
  engine::GameObject* found = core::SceneObjectExtension::FindObject(popup->gameObject(), name);
  auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
  // A missing label and a label with empty text give the same result.
  return text ? text->GetText() : std::string();
}

}  // namespace tessel::test
