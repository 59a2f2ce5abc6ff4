/*
 * Assembles popups, a popup manager and a sound player in code, and gathers what they do into one
 * ordered list of events. ProbePopup's subscriptions, the trace sink and the tests' own callbacks
 * all append through the static FlowRecorder::Add, which finds the living recorder through a
 * global pointer. The recorder must therefore exist before the events a test wants to see; without
 * one they are dropped.
 */
#include "tests/support/core/PopupScene.h"

#include "core/SceneObjectExtension.h"
#include "core/SoundSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"
#include "tests/support/UiScene.h"

namespace tessel::test {

using namespace engine;

namespace {
// Set for the lifetime of a recorder. Keep one alive at a time, since each constructor takes over
// this pointer and each destructor clears it.
FlowRecorder* gRecorder = nullptr;
}  // namespace

FlowRecorder::FlowRecorder() {
  gRecorder = this;
  Trace::SetSink([](const TraceEvent& e) {
    if (e.kind == "popup") {
      Add("popup " + std::string(e.fields));
    } else if (e.kind == "sound" && e.fields.starts_with("play clip=")) {
      // "play clip=" is 10 characters long, so fields such as "play clip=se_decide x" become the
      // event "se se_decide".
      std::string_view rest = e.fields.substr(10);
      Add("se " + std::string(rest.substr(0, rest.find(' '))));
    }
  });
}

FlowRecorder::~FlowRecorder() {
  Trace::SetSink(nullptr);
  gRecorder = nullptr;
}

void FlowRecorder::Add(std::string event) {
  if (gRecorder) gRecorder->events_.push_back(std::move(event));
}

std::vector<std::string> FlowRecorder::Starting(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& e : events_) {
    if (e.starts_with(prefix)) out.push_back(e);
  }
  return out;
}

void ProbePopup::Awake() {
  Super::Awake();
  std::string name = GetClass().Name();
  // Each callback holds its own copy of the class name, because it runs after Awake has returned.
  // The name comes from GetClass(), so an OtherPopup records under its own name.
  auto record = [name](const char* moment) { return [name, moment] { FlowRecorder::Add(name + " " + moment); }; };
  OnPreOpen().Subscribe(record("PreOpen")).AddTo(this);
  OnOpen().Subscribe(record("PostOpen")).AddTo(this);
  OnPreClose().Subscribe(record("PreClose")).AddTo(this);
  OnClose().Subscribe(record("PostClose")).AddTo(this);
  OnDecideObservable().Subscribe(record("Decide")).AddTo(this);
  OnCancelObservable().Subscribe(record("Cancel")).AddTo(this);
}

void ProbePopup::PlaySeOpen() { FlowRecorder::Add(GetClass().Name() + " open sound"); }

void ProbePopup::PlaySeClose() { FlowRecorder::Add(GetClass().Name() + " close sound"); }

TESSEL_REGISTER(ProbePopup)
TESSEL_REGISTER(OtherPopup)

app::manager::UIManager* MakePopupManager() {
  return GameObject::Create("UIManager")->AddComponent<app::manager::UIManager>();
}

void MakeButtonSounds() {
  AudioClip::Register("se_decide", 0.5f);
  AudioClip::Register("se_cancel", 0.5f);
  GameObject* go = GameObject::Create("Sound");
  go->SetActive(false);
  auto* sound = go->AddComponent<core::SoundSystem>();
  sound->_PoolSe = {{AudioClip::Get("se_decide"), 1}, {AudioClip::Get("se_cancel"), 1}};
  go->SetActive(true);
}

GameObject* MakePopupObject(const std::string& name, Transform* parent, bool withGroup) {
  GameObject* go = GameObject::Create(name, parent);
  // Returned inactive, so that MakePopup can add the popup component and wake it with "Root" and
  // the buttons already in place.
  go->SetActive(false);
  GameObject* root = GameObject::Create("Root", go->transform());
  root->SetActive(false);
  if (withGroup) root->AddComponent<CanvasGroup>();
  GameObject* frame = GameObject::Create("Frame", root->transform());
  engine::UIBuilder::MakeButton("ButtonClose", frame->transform(), {100, 100});
  engine::UIBuilder::MakeButton("ButtonDecide", frame->transform(), {300, 100});
  engine::UIBuilder::MakeButton("ButtonCancel", root->transform(), {500, 100});
  return go;
}

Button* PopupButton(core::ui::UIBase* popup, const std::string& name) {
  GameObject* found = core::SceneObjectExtension::FindObject(popup->gameObject(), name);
  // Null both when no object has that name and when the object has no Button.
  return found ? found->GetComponent<Button>() : nullptr;
}

}  // namespace tessel::test
