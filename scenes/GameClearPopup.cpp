/*
 * Builds the clear popup as a tree of UI objects and wires its widgets into a GameClear component.
 * The outer object holds Root, Root holds Window, and the helpers place each child by its centre,
 * measured from its parent's bottom-left corner. The component's fields are filled while the outer
 * object is switched off; switching it on is the last step before the pointer is returned. Root is
 * still hidden at that point.
 */
#include "scenes/GameClearPopup.h"

#include "core/Tag.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "stage/presenter/GameClear.h"

namespace tessel::scenes {

using app::action::presenter::GameClear;

namespace {

// A UI object of `size` centred at `centre` of its parent's bottom-left corner (canvas units).
engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                                engine::Vector2 size) {
  engine::RectTransform* rt = engine::RectTransform::CreateObject(name, parent);
  // Both anchors sit on the parent's bottom-left corner, so the size delta is the object's real
  // size and the position doesn't shift when the parent is resized.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(centre);
  return rt;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 centre,
                         engine::Vector2 size, std::string_view sprite = {}) {
  auto* image = MakeRect(name, parent, centre, size)->gameObject()->AddComponent<engine::Image>();
  // Without a sprite name the image is left as created, for a picture that is set later or a plain
  // frame.
  if (!sprite.empty()) image->SetSprite(sprite);
  return image;
}

engine::GameObject* MakeMarker(const std::string& name, engine::Transform* parent, engine::Vector2 centre) {
  // The object's name is also its sprite's name, so renaming a marker changes which picture it
  // asks for.
  return MakeImage(name, parent, centre, {120, 120}, "GameClear/" + name)->gameObject();
}

}  // namespace

GameClear* GameClearPopup::Build(engine::Transform* canvasRoot, engine::Button* hudHome) {
  // Built inactive so that the popup wakes with its fields set.
  engine::GameObject* go = MakeRect("GameClear", canvasRoot, {540, 960}, {1080, 1920})->gameObject();
  go->SetActive(false);
  go->SetTag(std::string(app::Tag::GameClear::Root));
  engine::RectTransform* root = MakeRect("Root", go->transform(), {540, 960}, {1080, 1920});
  root->gameObject()->SetActive(false);
  root->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::Transform* window = MakeRect("Window", root, {540, 1000}, {kWindowWidth, kWindowHeight});

  // The component sits on the outer object, not on Root, so it can wake while Root is still
  // hidden.
  auto* popup = go->AddComponent<GameClear>();
  MakeImage("Title", window, {450, 1000}, {700, 160}, "GameClear/Title");

  engine::Button* next = engine::UIBuilder::MakeButton("ButtonNext", window, {450, 250}, {400, 160});
  next->gameObject()->SetTag(std::string(app::Tag::GameClear::Next));
  popup->_BtnNext = next;
  engine::Button* share = engine::UIBuilder::MakeButton("ButtonShare", window, {800, 1000}, {120, 120});
  share->gameObject()->SetTag(std::string(app::Tag::GameClear::Twitter));
  popup->_BtnShare = share;
  popup->_BtnRoulette = engine::UIBuilder::MakeButton("ButtonRoulette", window, {200, 80}, {240, 120});
  popup->_BtnShop = engine::UIBuilder::MakeButton("ButtonShop", window, {700, 80}, {240, 120});
  // Kept on the popup as a spare picture; the roulette button itself is not changed here.
  popup->_BtnRouletteSprite = engine::Sprite::Get("GameClear/RouletteFree");

  // The gift progress: the bar between the small and the big marker, each with its "X" twin.
  engine::RectTransform* progress = MakeRect("Progress", window, {450, 700}, {800, 200});
  popup->RewardProgressObj = progress->gameObject();
  auto* bar = MakeRect("ProgressBar", progress, {400, 100}, {600, 40})->gameObject()->AddComponent<engine::Slider>();
  // The fill is centred at half the bar's 600 x 40 size, so it covers the bar exactly.
  bar->SetFillRect(MakeRect("Fill", bar->transform(), {300, 20}, {600, 40}));
  bar->SetInteractable(false);
  popup->progressBar = bar;
  // Each marker and its twin share one spot, so the pair is told apart by which one is active. The
  // bar spans x 100 to 700 in the progress object, and the 120-wide markers at 40 and 760 just
  // touch its ends.
  popup->rewardSmall = MakeMarker("RewardSmall", progress, {40, 100});
  popup->rewardSmallX = MakeMarker("RewardSmallX", progress, {40, 100});
  popup->rewardBig = MakeMarker("RewardBig", progress, {760, 100});
  popup->rewardBigX = MakeMarker("RewardBigX", progress, {760, 100});

  // The gift panel, shown when a fifth first clear earns a gift.
  engine::RectTransform* gift = MakeRect("BigRewardFx", window, {450, 550}, {900, 1100});
  gift->gameObject()->SetActive(false);
  popup->bigRewardFx = gift->gameObject();
  popup->coinObj = MakeImage("Coin", gift, {450, 650}, {300, 300}, "GameClear/RewardCoin")->gameObject();
  popup->strengthObj = MakeImage("Strength", gift, {450, 650}, {300, 300}, "GameClear/RewardStrength")->gameObject();
  // The three gift pictures share one place and would overlap if shown together. The skin's gets
  // no sprite here, as it depends on which skin is given.
  popup->skinObj = MakeImage("Skin", gift, {450, 650}, {300, 300});
  popup->rewardTipsText = MakeRect("Tips", gift, {450, 400}, {800, 120})->gameObject()->AddComponent<engine::Text>();
  popup->getBigRewardBtn = engine::UIBuilder::MakeButton("ButtonGetReward", gift, {450, 200}, {400, 160});

  popup->_nativeBounds = MakeImage("NativeBounds", window, {450, 450}, {800, 300});

  // Without a home button nothing is tagged as the way back; the rest of the popup is built the
  // same.
  if (hudHome) hudHome->gameObject()->SetTag(std::string(app::Tag::GameClear::Back));
  go->SetActive(true);
  return popup;
}

}  // namespace tessel::scenes
