#pragma once
// EventTextAnimation: the typewriter of a world text. Run types a message into the text mesh on its object
// at `speed` characters (code points) per second of game time, holding while the game is paused; the hidden
// rest is padded with blanks of each character's width so that lines and the text's extent keep still. A
// rich-text span is revealed whole. A tap while typing shows the whole text and the "read on" marker; the
// next tap calls `finished`. An empty message is complete at once.

#include "engine/Engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace tessel::app::timeline {

class EventTextAnimation : public engine::MonoBehaviour {
  TESSEL_COMPONENT(EventTextAnimation, engine::MonoBehaviour)

 public:
  // U+3000, the blank of a full-width character.
  static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

  // Starts a new typing (an earlier one on this object goes on). `finished` may be empty.
  void Run(std::string message, float speed, std::function<void()> finished);
  // Each character as blank space of its width: a line break stays, a character of more than one UTF-8
  // byte becomes U+3000, any other a space.
  static std::string Pad(std::string_view text);

  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::GameObject> _Arrow;  // the "read on" marker
};

}  // namespace tessel::app::timeline
