/*
 * Builds the stage-select screen as one object tree and hands its parts to the Top_D controller
 * through that component's fields. Small helpers make a placed rectangle, then an image, text or
 * button on it, and larger ones make the cell template and the cross-promotion blocks. BuildTop
 * adds the controller early and fills its fields as the objects appear, from the scrolling list
 * through the header and footer to the two panels. The controller wakes only after the build, so
 * the fields must be set by the time BuildTop returns.
 */
#include "scenes/TopScene.h"

#include "core/TimeScaler.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "publisher/AllCrossCom.h"
#include "publisher/PLCrossItem.h"
#include "screens/StageSelectItemNew.h"
#include "screens/Top_D.h"

#include <fmt/format.h>

#include <string>

namespace tessel::scenes {
namespace {

using app::presenter::StageSelectItemNew;
using app::scene::Top_D;
using engine::RectTransform;
using engine::Vector2;

// A UI object under `parent`, anchored and pivoted at `anchor`, at `position` from it, of `size`.
RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
  RectTransform* rect = RectTransform::CreateObject(name, parent);
  // With both anchors on one point the size delta is the plain size, and the centred pivot makes
  // `position` the centre's offset from that point. {380, -90} at the top middle lies at x 920 on
  // a 1080 wide screen, 90 below the edge.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                         Vector2 size, const std::string& sprite) {
  auto* image = MakeRect(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  return image;
}

engine::Text* MakeText(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, const std::string& text) {
  auto* label = MakeRect(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  return label;
}

// A button with its image, placed like MakeRect.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size) {
  // The sprite name is derived from the object's name, "ButtonShop" giving "Top/ButtonShop", so
  // renaming a button also changes which picture it asks for.
  engine::GameObject* go = MakeImage(name, parent, anchor, position, size, "Top/" + name)->gameObject();
  return go->AddComponent<engine::Button>();
}

// Anchor points as fractions of the parent, with y 1 at its top edge; offsets from kTop therefore
// use negative y to go down.
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kCentre{0.5f, 0.5f};

// The inactive cell template: background and tap target, number with its shadow, clear and lock marks,
// three star slots, the video icon and the special frame.
engine::GameObject* MakeCellTemplate(engine::Transform* parent) {
  RectTransform* rect = MakeRect("StageCell", parent, kTop, {0, 0}, TopScene::kCellSize);
  engine::GameObject* cell = rect->gameObject();
  // Switched off before any component is added, so the template takes no part in the screen
  // itself.
  cell->SetActive(false);
  auto* bg = cell->AddComponent<engine::Image>();
  bg->SetSprite("Top/Cell/Easy0");
  auto* button = cell->AddComponent<engine::Button>();
  auto* item = cell->AddComponent<StageSelectItemNew>();
  // Fills the list two sprites per level, so an entry's index is 2 * level + i: "Hard1" is 2 * 2 +
  // 1 = 5. Changing the order of levels shifts these indexes.
  for (const char* level : {"Easy", "Normal", "Hard", "Nightmare"}) {
    for (int i = 0; i < 2; ++i) {
      item->SpritePattern.push_back(engine::Sprite::Get(fmt::format("Top/Cell/{}{}", level, i)));
    }
  }
  item->_Bg = bg;
  item->_Button = button;
  const Vector2 numberSize{200, 90};
  // The shadow is made before the number and sits 4 units right of it and 4 below, so the number
  // is drawn over it.
  item->_TextShadow = MakeText("TextShadow", rect, kCentre, {4, 26}, numberSize, "");
  item->_Text = MakeText("Text", rect, kCentre, {0, 30}, numberSize, "");
  item->_Text.Get()->SetColor({0.55f, 0.55f, 0.55f, 1});
  item->_TextNum = MakeText("TextNum", rect, kCentre, {0, 30}, numberSize, "");
  // TextNum shares its place and size with Text, so it starts hidden to keep the two from
  // overlapping.
  item->_TextNum.Get()->gameObject()->SetActive(false);
  item->_Clear = MakeImage("Clear", rect, kCentre, {0, 0}, {200, 80}, "Top/Cell/Clear")->gameObject();
  item->_Lock = MakeImage("Lock", rect, kCentre, {0, 0}, {120, 140}, "Top/Cell/Lock")->gameObject();
  RectTransform* stars = MakeRect("StarLayout", rect, kBottom, {0, 40}, {210, 60});
  item->StarLayout = stars->gameObject();
  for (int k = 0; k < 3; ++k) {
    // Centres at -70, 0 and 70 with a width of 60 leave gaps of 10, and the row of 200 fits the
    // 210 wide layout.
    item->_StarImage.emplace_back(MakeImage(fmt::format("Star{}", k), stars, kCentre,
                                            {-70.0f + 70.0f * static_cast<float>(k), 0}, {60, 60},
                                            "Top/Cell/StarEmpty"));
  }
  item->_StarSprite = engine::Sprite::Get("Top/Cell/Star");
  item->_videoSprite = MakeImage("Video", rect, {1, 1}, {-36, -36}, {64, 64}, "Top/Cell/Video");
  item->_specialSprite = MakeImage("Special", rect, kCentre, {0, 0}, TopScene::kCellSize, "Top/Cell/SpecialNormal");
  item->_specialBgGray = engine::Sprite::Get("Top/Cell/SpecialGray");
  item->_specialBgNormal = engine::Sprite::Get("Top/Cell/SpecialNormal");
  return cell;
}

// A cross-promotion block under the content, with its panel and four icons.
engine::GameObject* MakeCrossBlock(int number, RectTransform* content) {
  RectTransform* rect = MakeRect(fmt::format("Cross{:02}", number), content, kTop, {0, 0}, {1040, 300});
  auto* panel = rect->gameObject()->AddComponent<AllCrossCom>();
  // Pointers to the panel's named fields let one loop fill them, the first field getting the
  // leftmost icon. The order here is thus the order on screen.
  engine::Ref<engine::Image>* icons[] = {&panel->firstCross, &panel->secondCross, &panel->thirdCross,
                                         &panel->forthCross};
  for (int i = 0; i < 4; ++i) {
    // The centres run -390, -130, 130, 390. With a width of 220 the icons are 40 apart and reach
    // 500 either side, inside the 1040 wide block.
    engine::Image* icon = MakeImage(fmt::format("Icon{}", i), rect, kCentre,
                                    {-390.0f + 260.0f * static_cast<float>(i), 0}, {220, 220}, "");
    icon->gameObject()->AddComponent<PLCrossItem>();
    *icons[i] = icon;
  }
  // Slot i receives the sprite named by kIconNames[i], so this list must keep the order and the
  // length of kIconNames, whose size alone bounds the loop.
  const engine::Sprite** sprites[] = {&panel->skelvaneSprite, &panel->brinmoorSprite, &panel->tallowickSprite,
                                      &panel->quorrelSprite,  &panel->fenmarchSprite, &panel->dunholtSprite,
                                      &panel->ashgroveSprite, &panel->wyncrestSprite};
  for (std::size_t i = 0; i < AllCrossCom::kIconNames.size(); ++i) {
    *sprites[i] = engine::Sprite::Get(fmt::format("Cross/{}", AllCrossCom::kIconNames[i]));
  }
  return rect->gameObject();
}

void BuildTop(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create(TopScene::kName);
  engine::GameObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
  engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
  // The rewarded videos of the free prize and the locked cells pause through this scene's keeper.
  engine::GameObject::Create("TimeScaler", root->transform())->AddComponent<utility::TimeScaler>();

  engine::GameObject* canvasObject = engine::GameObject::Create("Canvas", root->transform());
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<engine::CanvasGroup>();
  engine::Transform* canvas = canvasObject->transform();

  // Objects made while the scene is built wake with it, after the fields below are set.
  auto* top = root->AddComponent<Top_D>();

  // The list fills the screen between the header and the footer buttons.
  RectTransform* scroll = RectTransform::CreateObject("ScrollView", canvas);
  // Stretched over the canvas, then inset by 92 at the bottom and 200 at the top. The footer
  // buttons, 90 high and centred at 46, end at y 91, just under the list.
  scroll->SetAnchors({0, 0}, {1, 1});
  scroll->SetOffsetMin({0, 92});
  scroll->SetOffsetMax({0, -200});
  auto* scrollRect = scroll->gameObject()->AddComponent<engine::ScrollRect>();
  RectTransform* viewport = RectTransform::CreateObject("Viewport", scroll);
  viewport->SetAnchors({0, 0}, {1, 1});
  viewport->SetOffsetMin({0, 0});
  viewport->SetOffsetMax({0, 0});
  RectTransform* content = RectTransform::CreateObject("Content", viewport);
  // Anchored across the viewport's top edge with the pivot there too, so a change of height
  // extends the content downwards and leaves its top in place.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  scrollRect->SetViewport(viewport);
  scrollRect->SetContent(content);
  scrollRect->SetHorizontal(false);
  top->_ContentScrollRect = scrollRect;
  top->_Content = content;

  // As in MakeCrossBlock, tables of field pointers let the loop below fill numbered fields. The
  // three arrays share the index g: g 0 gives title01, cross01 and "Easy".
  engine::Ref<engine::Image>* titles[] = {&top->title01, &top->title02, &top->title03, &top->title04};
  engine::Ref<engine::GameObject>* crosses[] = {&top->cross01, &top->cross02, &top->cross03, &top->cross04};
  const char* levels[] = {"Easy", "Normal", "Hard", "Nightmare"};
  // Titles and blocks are all created at the content's top with offset 0; this loop settles their
  // size and picture but not their place down the list.
  for (int g = 0; g < 4; ++g) {
    *titles[g] = MakeImage(fmt::format("Title{:02}", g + 1), content, kTop, {0, 0}, {700, 110},
                           fmt::format("Top/Title/{}", levels[g]));
    *crosses[g] = MakeCrossBlock(g + 1, content);
  }
  top->_ComingImage = MakeImage("ComingSoon", content, kTop, {0, 0}, {800, TopScene::kComingHeight}, "Top/ComingSoon");
  // Put on the canvas and not in the content, so the template is not counted among the list's own
  // children.
  top->_PrefabItem = MakeCellTemplate(canvas);

  top->_TextCoin = MakeText("TextCoin", canvas, kTop, {380, -90}, {260, 80}, "0");
  top->_BtnSetting = MakeButton("ButtonSetting", canvas, kTop, {-440, -90}, {120, 120});
  // The four footer places are 270 apart, at -405, -135, 135 and 405. A width of 250 leaves gaps
  // of 20, and the outer edges at 530 stay within the half width of 540.
  top->_BtnShop = MakeButton("ButtonShop", canvas, kBottom, {-405, 46}, {250, 90});
  top->_BtnNormalLevel = MakeButton("ButtonNormalLevel", canvas, kBottom, {-135, 46}, {250, 90});
  top->_BtnFreePrize = MakeButton("ButtonFreePrize", canvas, kBottom, {135, 46}, {250, 90});
  // The challenge button has a holder of the same size in the fourth place, so the controller can
  // reach the holder and the button separately.
  RectTransform* challenge = MakeRect("TopChallengeGo", canvas, kBottom, {405, 46}, {250, 90});
  top->_TopChallengeGo = challenge->gameObject();
  top->_BtnChallenge = MakeButton("ButtonChallenge", challenge, kCentre, {0, 0}, {250, 90});
  top->_BtnDebug = MakeButton("ButtonDebug", canvas, kTop, {-440, -220}, {120, 80});

  // Made after the list and the buttons, so it is drawn over them when open. Its own buttons are
  // children and vanish with it.
  RectTransform* setting = MakeRect("SettingPanel", canvas, kCentre, {0, 0}, {900, 900});
  setting->gameObject()->AddComponent<engine::Image>()->SetSprite("Top/SettingPanel");
  top->_settingPanel = setting->gameObject();
  top->_BtnReview = MakeButton("ButtonReview", setting, kCentre, {0, 0}, {500, 120});
  top->_BtnSettingClose = MakeButton("ButtonSettingClose", setting, {1, 1}, {-60, -60}, {100, 100});
  // Switched off last, once the panel is complete; the controller's field still refers to it while
  // it is inactive.
  setting->gameObject()->SetActive(false);

  // Built like the setting panel: over the screen, with its buttons as children, and closed at the
  // start.
  RectTransform* invitation = MakeRect("ChallengeActivityView", canvas, kCentre, {0, 0}, {900, 1100});
  invitation->gameObject()->AddComponent<engine::Image>()->SetSprite("Top/ChallengeActivity");
  top->ChallengeActivityView = invitation->gameObject();
  top->_BtnChallengeActivityEnter =
      MakeButton("ButtonChallengeActivityEnter", invitation, kBottom, {0, 140}, {500, 140});
  top->_BtnChallengeActivityClose =
      MakeButton("ButtonChallengeActivityClose", invitation, {1, 1}, {-60, -60}, {100, 100});
  invitation->gameObject()->SetActive(false);
}

// The scene and its root object take their name from the same constant, so a rename keeps them in
// step.
const engine::SceneRegistration kTop_D(TopScene::kName, -1, &BuildTop);

}  // namespace
}  // namespace tessel::scenes
