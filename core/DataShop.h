#pragma once
// DataShop: the skins in shop order, with the character's pictures and the price. The first skin is the
// starting one.

#include "core/DataBase.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace tessel::data {

class DataShop : public DataBase {
 public:
  // The skins; a save record stores the value.
  enum class Type : std::int32_t {
    Default = 0, IconMan = 1, Diver = 2, Dinosaur = 3, SoccerMan = 4, Soldier = 5, Fireball = 6, Snails = 7,
    Monochrome = 8, Chick = 9, Cosmos = 10, Zombie = 11, Helicopter = 12, Crab = 13, Superman = 14, Knight = 15,
    Tron = 16, TankMan = 17, Kenpo = 18, Ninja1 = 19, Alien = 20, ZaurusMan = 21, Mosaic = 22, Astronaut = 23,
    Flamingo = 24, Catman = 25, Turtles = 26, TrackcarMan = 27, Skull = 28, Snowman = 29, Mirrorball = 30,
    Sunflower = 31, Ironman = 32, Student = 99, Ninja2 = 100, Nurse = 101, Witch = 102, Pajama = 103,
    GorgeousWoman = 104, WolfMan = 105, JackTheRipper = 106, CandyMan = 107, KimonoWoman = 108,
    EyeballMan = 109, OverallMan = 110, BearMan = 111, WeatherMan = 112, ChickMan = 113, Niuzai = 10002,
  };

  struct Data {
    DataShop::Type Type = DataShop::Type::Default;
    const engine::Sprite* IdleSprite = nullptr;
    const engine::Sprite* DeadSprite = nullptr;
    const engine::Sprite* JumpSprite = nullptr;
    std::vector<const engine::Sprite*> RunSprite;  // the run animation's frames
    int SetCoin = 0;  // price in coins; 0 or less is free

    void VisitFields(engine::FieldVisitor& visitor) {
      visitor.Field("Type", Type);
      engine::Sprite::Field(visitor, "IdleSprite", IdleSprite);
      engine::Sprite::Field(visitor, "DeadSprite", DeadSprite);
      engine::Sprite::Field(visitor, "JumpSprite", JumpSprite);
      RunSprite.resize(visitor.BeginList("RunSprite", RunSprite.size()));
      for (const engine::Sprite*& frame : RunSprite) engine::Sprite::Field(visitor, "", frame);
      visitor.EndList();
      visitor.Field("SetCoin", SetCoin);
    }
  };

  void VisitFields(engine::FieldVisitor& visitor) {
    DataBase::VisitFields(visitor);
    visitor.Field("Order", Order);
  }

  std::vector<Data> Order;
};

}  // namespace tessel::data
