/*
 * Assembles a stage's HUD below the stage root and returns its parts so that the popups can be
 * tied to them. Add settles the canvas first, stretches a "Hud" object over it and places the
 * buttons on that. Left, right and jump share one PlayerLink, which searches for the player at the
 * moment of an input, so a press without a player does nothing.
 */
#include "scenes/StageHud.h"

#include "core/Changer.h"
#include "core/Tag.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "stage/action/ButtonController.h"
#include "stage/action/ButtonEx.h"
#include "stage/action/ButtonTrigger.h"
#include "stage/action/PlayStageBgm.h"
#include "stage/player/Player.h"
#include "stage/presenter/SceneReload.h"

#include <memory>

namespace tessel::scenes {
namespace {

using app::action::player::Player;

// The player tagged "Player", found at the first call and kept while it lives.
class PlayerLink {
 public:
  // While the link is empty each call searches again, whether no player exists yet or the last one
  // is gone. A tagged object without a Player component also gives null.
  Player* Get() {
    if (!player_) {
      engine::GameObject* go = engine::GameObject::FindWithTag(app::Tag::Player);
      player_ = go ? go->GetComponent<Player>() : nullptr;
    }
    return player_.Get();
  }

 private:
  engine::Ref<Player> player_;
};

// A call of `input` on the player, when there is one.
auto OnPlayer(const std::shared_ptr<PlayerLink>& link, void (Player::*input)()) {
  // The open parameter list swallows whatever an event passes, so the same callable serves clicks
  // and pointer events. The captured shared_ptr keeps the link alive after Add returns.
  return [link, input](auto&&...) {
    if (Player* player = link->Get()) (player->*input)();
  };
}

// A button anchored at `anchor` of the HUD (a corner, in 0..1), centred `centre` away from it.
engine::Button* MakeHudButton(const std::string& name, engine::Transform* hud, engine::Vector2 anchor,
                              engine::Vector2 centre, engine::Vector2 size) {
  engine::Button* button = engine::UIBuilder::MakeButton(name, hud, centre, size);
  auto* rect = static_cast<engine::RectTransform*>(button->transform());
  // The position is set again after the anchors because it is measured from them: {-190, 220} from
  // the bottom right is x 890 on a 1080 wide screen.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(centre);
  return button;
}

engine::Canvas* FindOrMakeCanvas(engine::Transform& stageRoot) {
  // `true` includes inactive objects, so a hidden canvas is reused too; the first one with the tag
  // wins.
  for (engine::Canvas* canvas : stageRoot.gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
    if (canvas->gameObject()->CompareTag(app::Tag::Canvas::Root)) return canvas;
  }
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas();
  canvas->transform()->SetParent(&stageRoot, false);
  canvas->gameObject()->SetTag(std::string(app::Tag::Canvas::Root));
  canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  return canvas;
}

// The popup component sits on the outer object, which stays active, while its child "Root" holds
// the visible part and is the one switched off.
app::action::presenter::Review* MakeReview(engine::Transform* canvas) {
  auto* review = engine::RectTransform::CreateObject("Review", canvas);
  review->SetAnchors({0, 0}, {1, 1});
  review->SetSizeDelta({0, 0});
  auto* root = engine::RectTransform::CreateObject("Root", review);
  root->SetAnchors({0, 0}, {1, 1});
  root->SetSizeDelta({0, 0});
  root->gameObject()->AddComponent<engine::CanvasGroup>();
  root->gameObject()->SetActive(false);  // hidden until opened
  auto* window = engine::RectTransform::CreateObject("Window", root);
  window->SetSizeDelta({900, 600});
  window->gameObject()->AddComponent<engine::Image>();
  auto* popup = review->gameObject()->AddComponent<app::action::presenter::Review>();
  // In the 900 wide window the centres 240 and 660 lie 210 either side of the middle, leaving 100
  // between the two buttons.
  popup->_BtnPositive = engine::UIBuilder::MakeButton("ButtonPositive", window, {660, 120}, {320, 140});
  popup->_BtnNegative = engine::UIBuilder::MakeButton("ButtonNegative", window, {240, 120}, {320, 140});
  return popup;
}

}  // namespace

StageHud::Parts StageHud::Add(engine::Transform& stageRoot) {
  Parts parts;
  if (!stageRoot.gameObject()->GetComponentInChildren<engine::EventSystem>(true)) {
    engine::GameObject::Create("EventSystem", &stageRoot)->AddComponent<engine::EventSystem>();
  }
  parts.canvas = FindOrMakeCanvas(stageRoot);

  auto* hud = engine::RectTransform::CreateObject("Hud", parts.canvas->transform());
  // Anchors at opposite corners with a zero size delta make the HUD exactly as large as the
  // canvas, so corner anchors on it are the screen's corners.
  hud->SetAnchors({0, 0}, {1, 1});
  hud->SetSizeDelta({0, 0});
  hud->gameObject()->SetTag(std::string(app::Tag::Canvas::Hud));
  hud->gameObject()->AddComponent<app::action::PlayStageBgm>();

  auto link = std::make_shared<PlayerLink>();
  // This helper captures locals by reference and must not outlive Add; the listeners it registers
  // hold their own copy of the link. They go on ButtonEx's onClick, not on the plain Button's.
  auto walk = [&](const char* name, engine::Vector2 centre, void (Player::*input)()) {
    engine::Button* button = MakeHudButton(name, hud, {0, 0}, centre, kControlSize);
    auto* held = button->gameObject()->AddComponent<app::action::ButtonEx>();
    held->onClick.AddListener(OnPlayer(link, input));
    button->gameObject()->AddComponent<app::action::ButtonController>();
    return button;
  };
  parts.left = walk("ButtonLeft", kLeftCentre, &Player::OnTapLeft);
  parts.right = walk("ButtonRight", kRightCentre, &Player::OnTapRight);

  parts.jump = MakeHudButton("ButtonJump", hud, {1, 0}, kJumpCentre, kControlSize);
  auto* trigger = parts.jump->gameObject()->AddComponent<app::action::ButtonTrigger>();
  trigger->On(engine::EventTriggerType::PointerDown).AddListener(OnPlayer(link, &Player::OnTapJump));
  trigger->On(engine::EventTriggerType::PointerUp).AddListener(OnPlayer(link, &Player::OnTapJumpOff));
  parts.jump->gameObject()->AddComponent<app::action::ButtonController>();

  // Home spans x 30 to 190 and retry 210 to 370, a gap of 20.
  parts.home = MakeHudButton("ButtonHome", hud, {0, 1}, kHomeCentre, kMenuSize);
  auto* changer = parts.home->gameObject()->AddComponent<app::scene::Changer>();
  changer->_Name = kHomeScene;
  changer->_IsSingle = true;
  parts.retry = MakeHudButton("ButtonRetry", hud, {0, 1}, kRetryCentre, kMenuSize);
  parts.retry->gameObject()->AddComponent<app::action::presenter::SceneReload>();

  parts.hub = hud->gameObject()->AddComponent<app::action::presenter::Hub>();
  parts.hub->_BtnHome = parts.home;
  parts.hub->_BtnRetry = parts.retry;

  parts.review = MakeReview(parts.canvas->transform());
  return parts;
}

}  // namespace tessel::scenes
