/*
 * Registers scenes built in code, finds the parts of a loaded one and records the stack and scene
 * trace lines. StackScenes::Add stores a builder that makes the object tree, and FindStackScene
 * later looks the children up by the same names, so the two must change together. The ProbeScene
 * on the root shows how often Init ran and which param was there at Start.
 */
#include "tests/support/core/StackScene.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

#include <stdexcept>

namespace tessel::test {

using namespace engine;

void ProbeScene::Init() {
  // Counted before the throw, so an Init that fails still shows in `inits`.
  ++inits;
  if (throwInInit) throw std::runtime_error("broken scene " + SceneName());
}

void ProbeScene::Start() {
  started = true;
  // A copy, so a later change of _Param does not alter what the test reads.
  paramAtStart = _Param;
}

TESSEL_REGISTER(ProbeScene)

StackScenes::StackScenes() = default;
StackScenes::~StackScenes() = default;

void StackScenes::Add(const std::string& name, StackSceneOptions options) {
  // The options are captured by value because the builder can run after Add has returned.
  scenes_.push_back(std::make_unique<ScopedScene>(name, [options](Scene&) {
    GameObject* root = GameObject::Create("Root");
    GameObject* canvas = GameObject::Create("Canvas", root->transform());
    canvas->AddComponent<Canvas>();
    if (options.canvasGroup) canvas->AddComponent<CanvasGroup>();
    GameObject::Create("EventSystem", root->transform())->AddComponent<EventSystem>();
    GameObject::Create("Camera", root->transform())->AddComponent<Camera>();
    GameObject::Create("Sprite", root->transform())->AddComponent<SpriteRenderer>();
    GameObject::Create("Content", root->transform());
    GameObject::Create("Spare", root->transform())->SetActive(false);
    // Objects made here wake together once the builder returns, so the flag is set before Awake.
    root->AddComponent<ProbeScene>()->throwInInit = options.throwInInit;
  }));
}

app::manager::SceneManager* MakeSceneManager() {
  GameObject* go = GameObject::Create("SceneManager");
  DontDestroyOnLoad(go);
  return go->AddComponent<app::manager::SceneManager>();
}

// -1 stands for "no controller" or "no camera".
float StackSceneParts::Depth() const {
  Camera* camera = controller ? controller->GetComponentInChildren<Camera>(true) : nullptr;
  return camera ? camera->Depth() : -1;
}

StackSceneParts FindStackScene(const std::string& name) {
  StackSceneParts parts;
  Scene* scene = engine::SceneManager::GetSceneByName(name);
  // An unknown name and a scene not yet loaded both give parts that are all null.
  if (!scene || !scene->IsLoaded()) return parts;
  for (GameObject* root : scene->GetRootGameObjects()) {
    if (auto* controller = root->GetComponent<ProbeScene>()) {
      parts.controller = controller;
      Transform* t = root->transform();
      // Children are used without a null check, so a root with a ProbeScene must have all those
      // Add creates. Only `group` may be null, when the scene was added without a canvas group.
      parts.canvas = t->Find("Canvas")->gameObject();
      parts.group = parts.canvas->GetComponent<CanvasGroup>();
      parts.sprite = t->Find("Sprite")->gameObject()->GetComponent<SpriteRenderer>();
      parts.content = t->Find("Content")->gameObject();
      parts.spare = t->Find("Spare")->gameObject();
    }
  }
  return parts;
}

StackTrace::StackTrace() {
  // Frame 12, kind "stack" and fields "push" are kept as "12 stack push"; Steps() cuts after the
  // first space and gives "stack push". The sink holds `this`, so the destructor must remove it.
  Trace::SetSink([this](const TraceEvent& e) {
    if (e.kind == "stack" || e.kind == "scene") {
      lines_.push_back(std::to_string(e.frame) + " " + std::string(e.kind) + " " + std::string(e.fields));
    }
  });
}

StackTrace::~StackTrace() { Trace::SetSink(nullptr); }

std::vector<std::string> StackTrace::Steps() const {
  std::vector<std::string> out;
  for (const std::string& line : lines_) out.push_back(line.substr(line.find(' ') + 1));
  return out;
}

}  // namespace tessel::test
