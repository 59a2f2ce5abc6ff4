#include "core/LayerSettings.h"

#include "core/Layer.h"
#include "core/Sorting.h"
#include "core/Tag.h"
#include "engine/ProjectSettings.h"

namespace tessel::app {
namespace {

constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

const engine::ProjectSettingsRegistration kSettings([](engine::ProjectSettings& s) {
  using L = LayerSettings;
  s.layers = {{L::Zone, std::string(Layer::Zone)},
              {L::Gimmick, std::string(Layer::Gimmick)},
              {L::Hidden, std::string(Layer::Hidden)},
              {L::vsDefault, std::string(Layer::vsDefault)},
              {L::vsPlayer, std::string(Layer::vsPlayer)}};
  s.SetCollide(L::Zone, L::Zone, false);
  s.SetCollidesOnlyWith(L::Hidden, Bit(L::Zone));
  s.SetCollidesOnlyWith(L::vsDefault, Bit(L::Default));
  s.SetCollidesOnlyWith(L::vsPlayer, Bit(L::Default));

  s.sortingLayers.assign(Sorting::Order.begin(), Sorting::Order.end());

  s.tags = {std::string(Tag::Ground),         std::string(Tag::Vehicle),       std::string(Tag::Gimmick),
            std::string(Tag::Dead),           std::string(Tag::Goal),          std::string(Tag::Hide),
            std::string(Tag::Mushroom),       std::string(Tag::Machine),       std::string(Tag::Stage),
            std::string(Tag::PlayerDummy),    std::string(Tag::Gacha),         std::string(Tag::Bonus),
            std::string(Tag::Collection),     std::string(Tag::Campaign),      std::string(Tag::Share),
            std::string(Tag::Enemy),          std::string(Tag::Turn),          std::string(Tag::StarCoin),
            std::string(Tag::Top::Logo),      std::string(Tag::Canvas::Root),  std::string(Tag::Canvas::Hud),
            std::string(Tag::GameClear::Root), std::string(Tag::GameClear::Back), std::string(Tag::GameClear::Next),
            std::string(Tag::GameClear::Twitter), std::string(Tag::GameOver::Root)};
});

}  // namespace
}  // namespace tessel::app
