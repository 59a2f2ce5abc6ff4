// The layouts of the connecting, error and message popups.

#include "core/net/ServerPopupTemplates.h"

#include "core/net/Connection.h"
#include "core/net/Error.h"
#include "core/net/MessagePopup.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <string>

namespace tessel::app::presenter {

namespace {

using engine::GameObject;

constexpr const char* kTemplates[] = {"Network/Connection", "Network/Error", "Network/MessagePopup"};

// A popup's object: kept inactive until it is placed, with a hidden "Root" that fades.
GameObject* PopupObject(const char* name) {
  GameObject* go = GameObject::Create(name);
  go->SetActive(false);
  GameObject* root = GameObject::Create("Root", go->transform());
  root->SetActive(false);
  root->AddComponent<engine::CanvasGroup>();
  return go;
}

GameObject* Root(GameObject* popup) { return popup->transform()->Find("Root")->gameObject(); }

engine::Text* Label(GameObject* parent, const char* name) {
  return GameObject::Create(name, parent->transform())->AddComponent<engine::Text>();
}

// A button with its caption label.
engine::Button* CaptionedButton(const char* name, GameObject* parent, engine::Vector2 centre, const char* caption = "") {
  engine::Button* button = engine::UIBuilder::MakeButton(name, parent->transform(), centre);
  Label(button->gameObject(), "Text")->SetText(caption);
  return button;
}

const engine::TemplateRegistration kConnection("Network/Connection", [] {
  GameObject* go = PopupObject("Connection");
  Label(Root(go), "Message")->SetText("Connecting...");
  go->AddComponent<Connection>();
  return go;
});

const engine::TemplateRegistration kError("Network/Error", [] {
  GameObject* go = PopupObject("Error");
  auto* popup = go->AddComponent<Error>();
  popup->_TextMessage.Reset(Label(Root(go), "Message"));
  CaptionedButton("ButtonDecide", Root(go), {340, 800}, "Retry");
  CaptionedButton("ButtonCancel", Root(go), {740, 800}, "Menu");
  return go;
});

const engine::TemplateRegistration kMessagePopup("Network/MessagePopup", [] {
  GameObject* go = PopupObject("MessagePopup");
  auto* popup = go->AddComponent<MessagePopup>();
  popup->_TextTitle.Reset(Label(Root(go), "Title"));
  popup->_TextMessage.Reset(Label(Root(go), "Message"));
  popup->_BtnLeft.Reset(CaptionedButton("ButtonLeft", Root(go), {340, 800}));
  popup->_BtnRight.Reset(CaptionedButton("ButtonRight", Root(go), {740, 800}));
  popup->_BtnCenter.Reset(CaptionedButton("ButtonCenter", Root(go), {540, 800}));
  return go;
});

}  // namespace

void PlaceServerPopups(engine::Transform* parent) {
  for (const char* path : kTemplates) {
    GameObject* original = engine::Resources::Load(path);
    if (!original) {
      engine::Log::Errorf("no resource template {}", path);
      continue;
    }
    GameObject* copy = engine::Instantiate(original, parent);
    // A popup is found by its object's name, so the copy takes its class's name before it wakes.
    copy->SetName(original->Name());
    copy->SetActive(true);
  }
}

}  // namespace tessel::app::presenter
