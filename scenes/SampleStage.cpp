/*
 * Builds one playable stage entirely in code and registers it under three scene names.
 * BuildSampleStage makes the root and its controller first, then the player, the camera, the
 * canvas and the field's contents, and at the end the HUD and the popups. Later helpers take
 * pointers made by earlier ones, so the order of the calls matters. The trigger callbacks run long
 * after the build, so they hold the controller, the player and the field objects as engine::Ref
 * and test each before using it.
 */
#include "scenes/SampleStage.h"

#include "core/Sorting.h"
#include "core/TimeScaler.h"
#include "core/Tag.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "publisher/MarlowUtilsTools.h"
#include "scenes/BuiltInMasterData.h"
#include "scenes/GameClearPopup.h"
#include "scenes/GameOverPopups.h"
#include "scenes/ManagerTemplates.h"
#include "scenes/StageHud.h"
#include "stage/CameraFollow.h"
#include "stage/Stage.h"
#include "stage/event/EventCallMethod.h"
#include "stage/event/EventTriggerEnter.h"
#include "stage/player/Player.h"
#include "stage/player/Provider.h"

#include <functional>
#include <string>

namespace tessel::scenes {
namespace {

using app::scene::Stage;
using Layout = SampleStageLayout;

// The save point that the check point stands for.
constexpr int kCheckPointNo = 1;
// The star coin's kind.
constexpr int kStarCoinKind = 0;

// std::string has no implicit conversion from string_view, so the tag and layer constants pass
// through here.
std::string Str(std::string_view text) { return std::string(text); }

// The collider is centred on the object, so its edges lie half of `size` away: the goal at y 1
// with height 2 spans y 0 to 2.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                        engine::Vector2 size, std::string_view tag, bool trigger) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->SetTag(Str(tag));
  go->transform()->SetPosition({centre.x, centre.y, 0});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

// Ground whose top is y 0 between `left` and `right`.
void Ground(const std::string& name, engine::Transform* field, float left, float right) {
  // A height of 1 centred at y -0.5 puts the top at 0. The strip from 14 to 32 gets centre 23 and
  // width 18.
  Box(name, field, {(left + right) / 2, -0.5f}, {right - left, 1}, app::Tag::Ground, false);
}

// A trigger that runs `action` once when the player enters it, through the event core: the sensor sends
// its child "Act", whose call list holds the action.
void OnPlayerEnter(engine::GameObject* trigger, std::function<void()> action) {
  engine::GameObject* act = engine::GameObject::Create("Act", trigger->transform());
  // Switched off before the component is added, so the call list never sits on an active object
  // during the build.
  act->SetActive(false);
  act->AddComponent<app::action::event::EventCallMethod>()->_Event.AddListener(std::move(action));
  trigger->AddComponent<app::action::event::EventTriggerEnter>()->_Target = {engine::Ref<engine::GameObject>(act)};
}

// Builds the player at centre y 0.5, which puts the feet of the 1 x 1 box on the ground's top. The
// references between its components are set by hand, so the body, collider and sprite must exist
// before they are assigned to Player.
engine::Transform* MakePlayer(engine::Transform* field) {
  engine::GameObject* go = Box("Player", field, {Layout::kStartX, 0.5f}, {1, 1}, app::Tag::Player, false);
  // No friction: pressed against a wall the player slides down it instead of clinging to it.
  go->GetComponent<engine::Collider2D>()->SetSharedMaterial({.friction = 0});
  auto* body = go->AddComponent<engine::Rigidbody2D>();
  body->SetMass(2);
  // Gravity scale 3 makes the player fall with three times the world's gravity, whatever the mass.
  // The frozen rotation keeps the box upright when it lands on an edge.
  body->SetGravityScale(3);
  body->SetFreezeRotation(true);
  engine::GameObject* art = engine::GameObject::Create("Sprite", go->transform());
  auto* sprite = art->AddComponent<engine::SpriteRenderer>();
  sprite->SetSortingLayerName(Str(app::Sorting::Character));
  auto* player = go->AddComponent<app::action::player::Player>();
  player->_Rigid = body;
  player->_Coll = go->GetComponent<engine::Collider2D>();
  player->_SpriteRenderer = sprite;
  go->AddComponent<app::action::player::Provider>();
  return go->transform();
}

void MakeCamera(engine::Transform* root, engine::Transform* player, engine::Transform* field) {
  engine::GameObject* go = engine::GameObject::Create("Main Camera", root);
  go->SetTag(Str(app::Tag::Camera));
  // Orthographic size is half the view's height, so from y 3 the view spans y -2 to 8 before any
  // follow movement. The pit, whose top is y -3.5, lies below that. The z of -10 keeps the camera
  // in front of the field at z 0.
  go->transform()->SetPosition({0, 3, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  auto* follow = go->AddComponent<app::action::CameraFollow>();
  follow->_Mode = app::action::CameraFollow::Mode::Default;
  follow->_Player = player;
  // The left marker is never moved and stays at the field's origin, which is the stage's left end;
  // only the right one needs a position.
  engine::GameObject* left = engine::GameObject::Create("ZoneLeft", field);
  engine::GameObject* right = engine::GameObject::Create("ZoneRight", field);
  right->transform()->SetPosition({Layout::kRightEnd, 0, 0});
  follow->_ZoneLeft = left->transform();
  follow->_ZoneRight = right->transform();
}

// StageHud::Add later searches the stage root for this tag and for an event system. Finding both,
// it builds on this canvas and makes no second set.
void MakeCanvas(Stage& stage, engine::Transform* root) {
  engine::Canvas* canvas = engine::UIBuilder::MakeCanvas("Canvas");
  canvas->transform()->SetParent(root, false);
  canvas->gameObject()->SetTag(Str(app::Tag::Canvas::Root));
  canvas->gameObject()->AddComponent<engine::CanvasGroup>();
  stage._Bg = engine::GameObject::Create("Bg", canvas->transform())->AddComponent<engine::Image>();
  stage._TextCoin = engine::GameObject::Create("Coin", canvas->transform())->AddComponent<engine::Text>();
  auto* starCoin = engine::GameObject::Create("StarCoin", canvas->transform())->AddComponent<engine::Image>();
  starCoin->SetColor({1, 1, 1, 0.3f});  // lit when taken
  // One entry, at the index 0 that the coin's trigger lights in MakeField.
  stage.StarCoin = {starCoin};
  engine::UIBuilder::MakeEventSystem()->transform()->SetParent(root, false);
}

void MakeField(Stage& stage, engine::Transform* field, engine::Transform* player) {
  Ground("GroundStart", field, 0, Layout::kGapLeft);
  Ground("GroundGoal", field, Layout::kGapRight, Layout::kRightEnd);
  // The centre lies a quarter unit below the top, half the height of 0.5: the platform spans y 1.5
  // to 2 and x 17 to 19.
  Box("Platform", field, {Layout::kPlatformX, Layout::kPlatformTop - 0.25f}, {2, 0.5f}, app::Tag::Ground, false);
  // Centre 16 and width 40 cover x -4 to 36, four units past both ends of the stage, so a fall off
  // either end is caught as well.
  Box("Pit", field, {Layout::kRightEnd / 2, -4}, {Layout::kRightEnd + 8, 1}, app::Tag::Dead, true);
  Box("Goal", field, {Layout::kGoalX, 1}, {1, 2}, app::Tag::Goal, true);

  // The check point: reaching it records the save point, as the save-point gimmick does; a later start
  // from that save point puts the player there and hides it.
  engine::Ref<Stage> controller(&stage);
  engine::GameObject* checkPoint =
      Box("CheckPoint", field, {Layout::kCheckPointX, 0.5f}, {1, 1}, app::Tag::Unknown, true);
  // The coins held so far are saved before the save point is recorded. The star coin at x 18 lies
  // past the check point at 15.5, so on a straight run it is not yet part of this save.
  OnPlayerEnter(checkPoint, [controller] {
    if (controller) controller->SaveGetStarCoin();
    MarlowUtilsTools::HasAchiveSavePointNo = kCheckPointNo;
  });
  engine::Ref<engine::GameObject> checkPointRef(checkPoint);
  engine::Ref<engine::Transform> playerRef(player);
  engine::GameObject* restore = engine::GameObject::Create("CheckPointRestore", field);
  restore->SetActive(false);
  // The check point is hidden first, because the player is then put right inside its trigger area.
  // The move goes through the body, so physics starts from the new place; without a body the
  // player stays at the normal start.
  restore->AddComponent<app::action::event::EventCallMethod>()->_Event.AddListener([checkPointRef, playerRef] {
    if (checkPointRef) checkPointRef->SetActive(false);
    auto* body = playerRef ? playerRef->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (body) body->SetPosition({Layout::kCheckPointX, 0.5f});
  });
  // `_No` must equal the number the trigger records, or a later start would not match this entry.
  stage._CheckPointList = {{._No = kCheckPointNo, ._ActiveList = {}, ._Action = {engine::Ref<engine::GameObject>(restore)}}};

  // The star coin on the platform: taken once, kept for the stage with the next save, lit on the HUD.
  engine::GameObject* coin = Box("StarCoin", field, {Layout::kPlatformX, Layout::kPlatformTop + 0.6f}, {0.6f, 0.6f},
                                 app::Tag::StarCoin, true);
  engine::Ref<engine::GameObject> coinRef(coin);
  // The coin spans y 2.3 to 2.9, within reach of a player standing on the platform at y 2 to 3.
  // The image list is checked before indexing, and the coin disappears even when the controller is
  // gone.
  OnPlayerEnter(coin, [controller, coinRef] {
    if (controller) {
      controller->GetStarCoin().push_back(kStarCoinKind);
      if (!controller->StarCoin.empty() && controller->StarCoin[0]) controller->StarCoin[0]->SetColor(engine::Color::White());
    }
    if (coinRef) coinRef->SetActive(false);
  });
}

}  // namespace

// Turns table numbers into scene names, 101 into "Stage101". The registrations below call it
// during static initialisation, so the table lookup must work before main() starts.
std::vector<std::string> SampleStageNames() {
  std::vector<std::string> names;
  for (int stageNo : BuiltInStageNumbers(app::scene::StageLevel::EASY, kSampleStageCount)) {
    names.push_back("Stage" + std::to_string(stageNo));
  }
  return names;
}

void BuildSampleStage(engine::Scene&) {
  // A stage started on its own (a test, `--scene`) makes the managers the boot scene would have made.
  AddManagerSetter();
  engine::GameObject* root = engine::GameObject::Create("Stage");
  root->SetTag(Str(app::Tag::Stage));
  // Added before the helpers run, since MakeCanvas and MakeField fill its fields.
  auto* stage = root->AddComponent<Stage>();
  // The stage's own pause keeper, gone with the stage.
  engine::GameObject::Create("TimeScaler", root->transform())->AddComponent<utility::TimeScaler>();
  stage->_LevelColor = {{._Level = Stage::Level::EASY, ._Color = {0.55f, 0.8f, 0.95f, 1}},
                        {._Level = Stage::Level::NORMAL, ._Color = {0.6f, 0.9f, 0.6f, 1}},
                        {._Level = Stage::Level::HARD, ._Color = {0.95f, 0.75f, 0.5f, 1}},
                        {._Level = Stage::Level::NIGHTMARE, ._Color = {0.45f, 0.35f, 0.6f, 1}}};
  engine::Transform* field = engine::GameObject::Create("Field", root->transform())->transform();
  engine::Transform* player = MakePlayer(field);
  MakeCamera(root->transform(), player, field);
  MakeCanvas(*stage, root->transform());
  MakeField(*stage, field, player);
  // The popups come last because they need the canvas and the home button that Add returns. A
  // missing hub is passed on as null.
  const StageHud::Parts hud = StageHud::Add(*root->transform());
  engine::Transform* canvas = hud.canvas->transform();
  GameClearPopup::Build(canvas, hud.home);
  GameOverPopups::Add(canvas, hud.hub ? hud.hub->transform() : nullptr);
}

namespace {

// at() throws if the table yields fewer names than are used here, and an exception during static
// initialisation ends the program. Raising kSampleStageCount needs a further registration line to
// match.
const engine::SceneRegistration kFirst(SampleStageNames().at(0), -1, &BuildSampleStage);
const engine::SceneRegistration kSecond(SampleStageNames().at(1), -1, &BuildSampleStage);
const engine::SceneRegistration kThird(SampleStageNames().at(2), -1, &BuildSampleStage);

}  // namespace
}  // namespace tessel::scenes
