#include "core/LayerSettings.h"

#include "core/Layer.h"
#include "core/Sorting.h"
#include "core/Tag.h"
#include "engine/Engine.h"
#include "engine/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayer.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace engine;
using tessel::app::Layer;
using tessel::app::LayerSettings;
using tessel::app::Sorting;
using tessel::app::Tag;

namespace {

TEST(LayerSettings, EveryDeclaredLayerSortingLayerAndTagResolves) {
  World world;
  struct LayerCase {
    std::string_view name;
    int number;
  };
  for (const LayerCase& c : {LayerCase{Layer::Default, 0}, LayerCase{Layer::Ignore, 2},
                             LayerCase{Layer::Zone, LayerSettings::Zone},
                             LayerCase{Layer::Gimmick, LayerSettings::Gimmick},
                             LayerCase{Layer::Hidden, LayerSettings::Hidden},
                             LayerCase{Layer::vsDefault, LayerSettings::vsDefault},
                             LayerCase{Layer::vsPlayer, LayerSettings::vsPlayer}}) {
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.number) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(c.number), c.name);
  }

  // The sorting layers draw in the declared order, back to front, Default at 0.
  int previous = -1000;
  for (std::string_view name : Sorting::Order) {
    EXPECT_TRUE(SortingLayer::IsValid(name)) << name;
    int value = SortingLayer::GetLayerValueFromName(name);
    EXPECT_GT(value, previous) << name;
    previous = value;
    EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID(name)), name);
  }
  EXPECT_EQ(SortingLayer::NameToID(Sorting::Default), 0);
  EXPECT_EQ(SortingLayer::GetLayerValueFromName(Sorting::Default), 0);
  EXPECT_LT(SortingLayer::GetLayerValueFromName(Sorting::Bg), 0);

  for (std::string_view tag :
       {Tag::Unknown, Tag::Camera, Tag::Ground, Tag::Vehicle, Tag::Gimmick, Tag::Dead, Tag::Goal, Tag::Hide,
        Tag::Mushroom, Tag::Machine, Tag::Stage, Tag::Player, Tag::PlayerDummy, Tag::Gacha, Tag::Bonus,
        Tag::Collection, Tag::Campaign, Tag::Share, Tag::Enemy, Tag::Turn, Tag::StarCoin, Tag::Top::Logo,
        Tag::Canvas::Root, Tag::Canvas::Hud, Tag::GameClear::Root, Tag::GameClear::Back, Tag::GameClear::Next,
        Tag::GameClear::Twitter, Tag::GameOver::Root}) {
    EXPECT_TRUE(ProjectSettings::IsTagDefined(tag)) << tag;
  }
  EXPECT_FALSE(ProjectSettings::IsTagDefined("NoSuchTag"));
}

TEST(LayerSettings, TheCollisionMatrixKeepsTheStageRules) {
  World world;
  const int Default = 0, Zone = LayerSettings::Zone, Gimmick = LayerSettings::Gimmick,
            Hidden = LayerSettings::Hidden, vsDefault = LayerSettings::vsDefault,
            vsPlayer = LayerSettings::vsPlayer;
  struct Case {
    int a, b;
    bool collide;
  };
  const Case cases[] = {
      {Default, Default, true},   {Default, Gimmick, true},  {Gimmick, Gimmick, true},
      {Zone, Default, true},      {Zone, Gimmick, true},     {Zone, Hidden, true},  // a hiding place holds
      {Zone, Zone, false},        {Hidden, Default, false},  {Hidden, Gimmick, false},
      {Hidden, Hidden, false},    {Hidden, vsPlayer, false}, {Hidden, vsDefault, false},
      {vsPlayer, Default, true},  {vsPlayer, Gimmick, false}, {vsPlayer, Zone, false},
      {vsPlayer, vsPlayer, false}, {vsDefault, Default, true}, {vsDefault, Gimmick, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(c.a, c.b), c.collide) << c.a << " x " << c.b;
    EXPECT_EQ(!Physics2D::GetIgnoreLayerCollision(c.b, c.a), c.collide) << c.b << " x " << c.a;
  }
}

// A falling body on `layer` over a camera wall on "vsPlayer": whether the wall holds it.
bool WallStops(int layer) {
  World world{0.02};
  GameObject* wall = GameObject::Create("Right");
  wall->SetLayer(LayerMask::NameToLayer(Layer::vsPlayer));
  wall->AddComponent<BoxCollider2D>()->SetSize({10, 1});
  GameObject* body = GameObject::Create("Body");
  body->transform()->SetPosition({0, 2, 0});
  body->SetLayer(layer);
  body->AddComponent<Rigidbody2D>();
  body->AddComponent<BoxCollider2D>();
  world.StepFrames(60);
  return body->transform()->Position().y > 0;
}

TEST(LayerSettings, CameraWallsStopThePlayerOnlyAndNotWhileItHides) {
  EXPECT_TRUE(WallStops(LayerMask::NameToLayer(Layer::Default)));
  EXPECT_FALSE(WallStops(LayerMask::NameToLayer(Layer::Hidden)));
  EXPECT_FALSE(WallStops(LayerMask::NameToLayer(Layer::Gimmick)));
}

}  // namespace
