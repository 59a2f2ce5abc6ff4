/*
 * Builds the "Top_D" scene in code and wires its objects into the fields of the Top_D controller.
 * HomeScene registers Build as the scene's builder; once the scene is loaded, tests reach the
 * controller through FindHome and its buttons through HomeButton. MakeCellTemplate makes the
 * inactive stage cell that Build hands to the controller, and can be called on its own with
 * another parent. A button added to Build must also be entered in HomeButton's two tables, or
 * tests cannot find it by name.
 */
#include "tests/support/screens/HomeScene.h"

#include "core/TimeScaler.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

#include <fmt/format.h>

namespace tessel::test {
namespace {

using app::presenter::StageSelectItemNew;
using app::scene::Top_D;
using engine::RectTransform;
using engine::Vector2;

// The middle of the parent's top edge. Used as both the lower and the upper anchor, it keeps a
// rectangle from stretching with its parent, so the size delta is the size itself.
constexpr Vector2 kTop{0.5f, 1};

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 size) {
  RectTransform* rect = RectTransform::CreateObject(name, parent);
  rect->SetAnchors(kTop, kTop);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

engine::Image* Image(const std::string& name, engine::Transform* parent, Vector2 size = {100, 100}) {
  return Rect(name, parent, size)->gameObject()->AddComponent<engine::Image>();
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
  return Rect(name, parent, {100, 50})->gameObject()->AddComponent<engine::Text>();
}

// A button named after its field ("_BtnShop" -> "BtnShop").
void Button(engine::Ref<engine::Button>& field, const char* fieldName, engine::Transform* parent) {
  field = engine::UIBuilder::MakeButton(fieldName + 1, parent, {100, 100});
}

void Build(const HomeSceneOptions& options) {
  engine::GameObject* root = engine::GameObject::Create("Top_D");
  engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
  engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
  engine::GameObject::Create("TimeScaler", root->transform())->AddComponent<utility::TimeScaler>();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", root->transform());
  canvas->AddComponent<engine::Canvas>();
  // The controller is added before its fields are filled. That works because objects made in a
  // scene builder wake together after it returns, so all the wiring below is done before Awake.
  auto* top = root->AddComponent<Top_D>();

  RectTransform* scroll = RectTransform::CreateObject("ScrollView", canvas->transform());
  // The view stretches over the canvas with 10 units left free at each side: on a canvas 1080 wide
  // it is 1080 - 10 - 10 = 1060 wide.
  scroll->SetAnchors({0, 0}, {1, 1});
  scroll->SetOffsetMin({10, 0});
  scroll->SetOffsetMax({-10, 0});
  auto* scrollRect = scroll->gameObject()->AddComponent<engine::ScrollRect>();
  RectTransform* content = RectTransform::CreateObject("Content", scroll);
  // Anchored along the top edge with its pivot at the top, so the content grows downwards when its
  // height is set and its top stays where it is.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  scrollRect->SetContent(content);
  // The tests read the scroll position the screen sets; an elastic view would pull it back over frames.
  scrollRect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  top->_ContentScrollRect = scrollRect;
  top->_Content = content;
  // Pointers to the numbered fields let one loop fill them: g = 0 makes "Title1" and "Cross1" and
  // stores them in title01 and cross01.
  engine::Ref<engine::Image>* titles[] = {&top->title01, &top->title02, &top->title03, &top->title04};
  engine::Ref<engine::GameObject>* crosses[] = {&top->cross01, &top->cross02, &top->cross03, &top->cross04};
  for (int g = 0; g < 4; ++g) {
    *titles[g] = Image(fmt::format("Title{}", g + 1), content);
    *crosses[g] = Rect(fmt::format("Cross{}", g + 1), content, {500, 300})->gameObject();
  }
  top->_ComingImage = Image("Coming", content, {800, options.comingHeight});
  // The template hangs under the canvas and not under Content, so it is not one of the content's
  // children.
  top->_PrefabItem = MakeCellTemplate(canvas->transform(), options.cellSize)->gameObject();
  top->_TextCoin = Label("TextCoin", canvas->transform());

  engine::Transform* parent = canvas->transform();
  Button(top->_BtnShop, "_BtnShop", parent);
  Button(top->_BtnSetting, "_BtnSetting", parent);
  Button(top->_BtnNormalLevel, "_BtnNormalLevel", parent);
  Button(top->_BtnFreePrize, "_BtnFreePrize", parent);
  Button(top->_BtnDebug, "_BtnDebug", parent);
  engine::GameObject* challengeGo = Rect("TopChallengeGo", parent, {100, 100})->gameObject();
  top->_TopChallengeGo = challengeGo;
  // A child of TopChallengeGo, so switching that object off takes the button with it.
  Button(top->_BtnChallenge, "_BtnChallenge", challengeGo->transform());
  // Without this option the two fields stay unset, as in a scene that has no such buttons.
  if (options.debugButtons) {
    Button(top->_BtnDeleteData, "_BtnDeleteData", parent);
    Button(top->_BtnReleaseStage, "_BtnReleaseStage", parent);
  }
  engine::GameObject* panel = Rect("SettingPanel", parent, {500, 500})->gameObject();
  top->_settingPanel = panel;
  Button(top->_BtnReview, "_BtnReview", panel->transform());
  Button(top->_BtnSettingClose, "_BtnSettingClose", panel->transform());
  // The setting panel starts closed; the ChallengeActivityView made next is left active.
  panel->SetActive(false);
  engine::GameObject* invitation = Rect("ChallengeActivityView", parent, {500, 500})->gameObject();
  top->ChallengeActivityView = invitation;
  Button(top->_BtnChallengeActivityClose, "_BtnChallengeActivityClose", invitation->transform());
  Button(top->_BtnChallengeActivityEnter, "_BtnChallengeActivityEnter", invitation->transform());
}

}  // namespace

// The options are copied into the builder, which can run after this constructor's argument is
// gone.
HomeScene::HomeScene(HomeSceneOptions options)
    : scene_(std::make_unique<engine::ScopedScene>("Top_D", [options](engine::Scene&) { Build(options); })) {}

HomeScene::~HomeScene() = default;

Top_D* FindHome() { return engine::FindObjectOfType<Top_D>(); }

// Takes the field's name with its underscore, such as "_BtnShop", not the object's name "BtnShop".
// Null can mean that no home scene is loaded, that the name is not in the table, or that the field
// was never set.
engine::Button* HomeButton(const std::string& field) {
  Top_D* top = FindHome();
  if (!top) return nullptr;
  engine::Ref<engine::Button>* refs[] = {&top->_BtnShop,
                                         &top->_BtnSetting,
                                         &top->_BtnNormalLevel,
                                         &top->_BtnFreePrize,
                                         &top->_BtnDebug,
                                         &top->_BtnChallenge,
                                         &top->_BtnDeleteData,
                                         &top->_BtnReleaseStage,
                                         &top->_BtnReview,
                                         &top->_BtnSettingClose,
                                         &top->_BtnChallengeActivityClose,
                                         &top->_BtnChallengeActivityEnter};
  // Entry i here names entry i of `refs`, so both lists must keep the same order and length. The
  // loop counts by this list, and a name without its ref would read past the end of the other.
  const char* names[] = {"_BtnShop",
                         "_BtnSetting",
                         "_BtnNormalLevel",
                         "_BtnFreePrize",
                         "_BtnDebug",
                         "_BtnChallenge",
                         "_BtnDeleteData",
                         "_BtnReleaseStage",
                         "_BtnReview",
                         "_BtnSettingClose",
                         "_BtnChallengeActivityClose",
                         "_BtnChallengeActivityEnter"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    if (field == names[i]) return refs[i]->Get();
  }
  return nullptr;
}

StageSelectItemNew* MakeCellTemplate(engine::Transform* parent, Vector2 size) {
  RectTransform* rect = Rect("Cell", parent, size);
  engine::GameObject* cell = rect->gameObject();
  // Inactive while its fields are filled and still inactive when returned, so whoever wants a live
  // cell has to activate it or a copy of it.
  cell->SetActive(false);
  auto* bg = cell->AddComponent<engine::Image>();
  auto* button = cell->AddComponent<engine::Button>();
  auto* item = cell->AddComponent<StageSelectItemNew>();
  // Eight backgrounds, "bg0" to "bg7", each at the index in its name, so a test can tell from the
  // sprite which pattern was chosen.
  for (int i = 0; i < 8; ++i) item->SpritePattern.push_back(engine::Sprite::Get(fmt::format("bg{}", i)));
  item->_Bg = bg;
  item->_Button = button;
  item->_Text = Label("Text", rect);
  // A grey of its own sets the text apart from its shadow, which keeps the default colour.
  item->_Text.Get()->SetColor({0.5f, 0.5f, 0.5f, 1});
  item->_TextShadow = Label("TextShadow", rect);
  // This object, "Lock" and "Stars" carry no image: a test can check whether they are active, not
  // what they draw.
  item->_Clear = Rect("Clear", rect, {})->gameObject();
  item->_Lock = Rect("Lock", rect, {})->gameObject();
  engine::GameObject* stars = Rect("Stars", rect, {})->gameObject();
  item->StarLayout = stars;
  // The slots are stored in order, so _StarImage[k] is the object "Star" plus k. They start with
  // "starEmpty" while _StarSprite is "star", which lets a test count the filled ones by their
  // sprite.
  for (int k = 0; k < 3; ++k) {
    engine::Image* slot = Image(fmt::format("Star{}", k), stars->transform());
    slot->SetSprite("starEmpty");
    item->_StarImage.emplace_back(slot);
  }
  item->_StarSprite = engine::Sprite::Get("star");
  item->_videoSprite = Image("Video", rect);
  item->_specialSprite = Image("Special", rect);
  // The two special backgrounds have different names, so the sprite shows which one the cell took.
  item->_specialBgGray = engine::Sprite::Get("specialGray");
  item->_specialBgNormal = engine::Sprite::Get("specialNormal");
  return item;
}

}  // namespace tessel::test
