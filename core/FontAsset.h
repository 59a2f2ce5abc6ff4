#pragma once
// FontAsset: a font override for the game's labels. Nothing in the game registers one.

#include "engine/MonoBehaviour.h"

#include <string>

namespace tessel::utility {

class FontAsset : public engine::MonoBehaviour {
  TESSEL_COMPONENT(FontAsset, engine::MonoBehaviour)

 public:
  // The font's name.
  const std::string& Data() const { return _Font; }

  void VisitFields(engine::FieldVisitor& visitor) override;

  std::string _Font;
};

}  // namespace tessel::utility
