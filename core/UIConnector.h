#pragma once
// UIConnector: a button that opens the popup named in the editor. At most one click per 0.1 s of real
// time passes (the first of a burst), so a double tap opens one popup, also while the game is paused.

#include "engine/Engine.h"

#include <string>

namespace tessel::core::ui {

class UIConnector : public engine::MonoBehaviour {
  TESSEL_COMPONENT(UIConnector, engine::MonoBehaviour)

 public:
  // The class name of the popup to open.
  std::string _Name;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace tessel::core::ui
