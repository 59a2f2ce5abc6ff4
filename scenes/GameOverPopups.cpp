/*
 * Builds the game-over relay and the hint popup, each as an outer object carrying the component, a
 * hidden Root and a Window with the widgets. MakePopupShell makes that frame and leaves the outer
 * object off; MakeGameOver and MakeHint fill the component's fields and switch it on as their last
 * step. Add first makes sure that the stage has a TimeScaler, then builds the relay and after it
 * the hint. The two HUD buttons belong to the hint's fields but hang outside its tree.
 */
#include "scenes/GameOverPopups.h"

#include "core/Tag.h"
#include "core/TimeScaler.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "stage/presenter/GameOver.h"
#include "stage/presenter/Hint.h"

#include <string>

namespace tessel::scenes {

namespace {

using app::action::presenter::GameOver;
using app::action::presenter::Hint;
using engine::Vector2;

constexpr Vector2 kWindowSize{900, 1300};

// A popup object named `name` (inactive until its fields are set) with its inactive "Root" and "Window".
engine::Transform* MakePopupShell(const std::string& name, engine::Transform* parent, engine::GameObject*& popup) {
  // Returns the window, where widgets go, and passes the outer object back through `popup`. The
  // caller must switch that object on once its component is set up, or the popup never wakes.
  engine::RectTransform* go = engine::RectTransform::CreateObject(name, parent);
  popup = go->gameObject();
  popup->SetActive(false);
  engine::RectTransform* root = engine::RectTransform::CreateObject("Root", go);
  root->gameObject()->SetActive(false);
  root->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::RectTransform* window = engine::RectTransform::CreateObject("Window", root);
  window->SetSizeDelta(kWindowSize);
  window->gameObject()->AddComponent<engine::Image>();
  return window;
}

// Wraps the new button in the reference type that the components' fields hold. Like the widgets
// below, it is placed by its centre.
engine::Ref<engine::Button> Button(const std::string& name, engine::Transform* parent, Vector2 centre,
                                   Vector2 size = {300, 120}) {
  return engine::Ref<engine::Button>(engine::UIBuilder::MakeButton(name, parent, centre, size));
}

template <class T>
engine::Ref<T> Widget(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size) {
  // The object is anchored to its parent's bottom-left corner, so `centre` reads as in the
  // window's own units: {450, 650} would be the middle of the 900 x 1300 window.
  engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent);
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return engine::Ref<T>(rt->gameObject()->AddComponent<T>());
}

GameOver* MakeGameOver(engine::Transform* canvasRoot, bool isReviveBtn) {
  engine::GameObject* go = nullptr;
  engine::Transform* window = MakePopupShell("GameOver", canvasRoot, go);
  go->SetTag(std::string(app::Tag::GameOver::Root));
  auto* relay = go->AddComponent<GameOver>();
  relay->_BtnHint = Button("ButtonHint", window, {450, 400});
  relay->_BtnRevive = Button("ButtonRevive", window, {450, 250});
  // The button starts hidden even when reviving is offered; the flag is just stored on the relay
  // for later use.
  relay->_BtnRevive->gameObject()->SetActive(false);
  relay->_IsReviveBtn = isReviveBtn;
  relay->_BtnShare = Button("ButtonShare", window, {450, 100});
  go->SetActive(true);
  return relay;
}

void MakeTabs(Hint& hint, engine::Transform* window) {
  // One pass adds one entry to each of the three lists, so index i means the same page in all of
  // them. The centres run 150, 450, 750, so three 300-wide tabs exactly fill the 900-wide window.
  for (int i = 0; i < Hint::MaxPage; ++i) {
    const std::string suffix = std::to_string(i + 1);
    engine::Ref<engine::Button> tab = Button("Tab" + suffix, window, {150.0f + 300.0f * static_cast<float>(i), 1220});
    hint._TabBtns.push_back(tab);
    hint._tabTitle01s.push_back(engine::Ref<engine::GameObject>(
        Widget<engine::Text>("Title01", tab->transform(), {150, 60}, {280, 100})->gameObject()));
    // Lies exactly over the first title, with the same number as text, so a tab can switch its
    // look by swapping which title is active.
    hint._tabTitle02s.push_back(engine::Ref<engine::GameObject>(
        Widget<engine::Text>("Title02", tab->transform(), {150, 60}, {280, 100})->gameObject()));
    hint._tabTitle01s.back()->GetComponent<engine::Text>()->SetText(suffix);
    hint._tabTitle02s.back()->GetComponent<engine::Text>()->SetText(suffix);
  }
}

Hint* MakeHint(engine::Transform* canvasRoot, engine::Transform* hud) {
  engine::GameObject* go = nullptr;
  engine::Transform* window = MakePopupShell("Hint", canvasRoot, go);
  auto* hint = go->AddComponent<Hint>();
  hint->failTitle = engine::Ref<engine::GameObject>(
      Widget<engine::Text>("FailTitle", window, {450, 1100}, {800, 120})->gameObject());
  hint->_ImageHint = Widget<engine::Image>("ImageHint", window, {450, 750}, {700, 500});
  hint->_ImageHint->SetSprite("HintLock");
  hint->_lockedHintFlg = engine::Ref<engine::GameObject>(
      Widget<engine::Image>("LockedHint", window, {450, 950}, {100, 100})->gameObject());
  MakeTabs(*hint, window);
  hint->_TabSelectedSprite = engine::Sprite::Get("HintTabSelected");
  hint->_TabNormalSprite = engine::Sprite::Get("HintTabNormal");
  hint->_TextPage = Widget<engine::Text>("TextPage", window, {450, 450}, {300, 80});
  hint->_BtnPrev = Button("ButtonPrev", window, {80, 750}, {120, 120});
  hint->_BtnNext = Button("ButtonNext", window, {820, 750}, {120, 120});
  hint->_BtnRelease = Button("ButtonRelease", window, {450, 750}, {360, 140});
  // The order matters to anything that picks by index: the coin picture is 0, the video picture 1.
  hint->_ReleaseImage = {engine::Sprite::Get("HintReleaseCoin"), engine::Sprite::Get("HintReleaseVideo")};
  hint->_TextReleaseCoin = Widget<engine::Text>("TextReleaseCoin", hint->_BtnRelease->transform(), {180, 30}, {200, 60});
  // The animator goes on the release button, not on the popup's own object.
  hint->_Anim = engine::Ref<engine::Animator>(hint->_BtnRelease->gameObject()->AddComponent<engine::Animator>());
  // The save point, free prize and skip buttons share one rectangle, so no more than one of them
  // should be active at a time.
  hint->_BtnSavePoint = Button("ButtonSavePoint", window, {450, 320}, {600, 140});
  hint->_BtnFreePrize = Button("ButtonFreePrize", window, {450, 320}, {600, 140});
  hint->_BtnRouletteSprite = engine::Sprite::Get("HintRouletteFree");
  hint->_BtnSkip = Button("ButtonSkip", window, {450, 320}, {600, 140});
  hint->_BtnRetry = Button("ButtonRetry", window, {250, 130});
  hint->_BtnResume = Button("ButtonResume", window, {650, 130});
  // The negative centre puts the frame below the window: 420 high around -250, it spans y -460 to
  // -40, leaving a gap of 40. The iPad frame starts with the same rectangle.
  hint->_nativeBounds = Widget<engine::Image>("NativeBounds", window, {450, -250}, {900, 420});
  hint->_ipadNativeBounds = Widget<engine::Image>("IpadNativeBounds", window, {450, -250}, {900, 420});
  // Made under the HUD rather than the window, so hiding the popup's Root doesn't hide these two
  // buttons.
  hint->_BtnHint = Button("ButtonHint", hud, {980, 1500}, {140, 140});
  hint->_BtnMoney = Button("ButtonHintCoin", hud, {980, 1340}, {140, 140});
  go->SetActive(true);
  return hint;
}

}  // namespace

GameOverPopups::Built GameOverPopups::Add(engine::Transform* canvasRoot, engine::Transform* hud, bool isReviveBtn) {
  // The hint popup pauses the game: without a keeper in the scene its pause would do nothing.
  engine::Transform* stageRoot = canvasRoot->Root();
  // The search starts at the top of the canvas's tree, and a new keeper is put there too, so a
  // second call finds the first one's keeper instead of adding another.
  if (!stageRoot->gameObject()->GetComponentInChildren<utility::TimeScaler>(true)) {
    engine::GameObject::Create("TimeScaler", stageRoot)->AddComponent<utility::TimeScaler>();
  }
  Built built;
  built.gameOver = MakeGameOver(canvasRoot, isReviveBtn);
  // With no HUD given, the hint buttons fall back to the canvas root and keep the same
  // coordinates.
  built.hint = MakeHint(canvasRoot, hud ? hud : canvasRoot);
  return built;
}

}  // namespace tessel::scenes
