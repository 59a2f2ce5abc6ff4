#pragma once
// TextMeshSort: puts the renderer of its text mesh on a sorting layer (one of Sorting's names) at an order
// within it, on its first frame.

#include "engine/Engine.h"

#include <string>

namespace tessel::app::action {

class TextMeshSort : public engine::MonoBehaviour {
  TESSEL_COMPONENT(TextMeshSort, engine::MonoBehaviour)

 public:
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::string _SortingLayer = "Default";
  int _OrderInLayer = 0;
};

}  // namespace tessel::app::action
