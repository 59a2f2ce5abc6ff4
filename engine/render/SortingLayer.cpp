#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

struct Layers {
  std::vector<std::string> byId{"Default"};   // index: id
  std::vector<std::string> order{"Default"};  // back to front
};

Layers& All() {
  static Layers layers;
  return layers;
}

int IndexIn(const std::vector<std::string>& list, std::string_view name) {
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

int SortingLayer::Define(std::string_view name) {
  Layers& layers = All();
  int id = IndexIn(layers.byId, name);
  if (id >= 0) return id;
  layers.byId.emplace_back(name);
  layers.order.emplace_back(name);
  return static_cast<int>(layers.byId.size()) - 1;
}

void SortingLayer::SetOrder(const std::vector<std::string>& backToFront) {
  Layers& layers = All();
  layers.order.clear();
  for (const std::string& name : backToFront) {
    if (!name.empty() && IndexIn(layers.order, name) < 0) layers.order.push_back(name);
  }
  if (IndexIn(layers.order, "Default") < 0) layers.order.insert(layers.order.begin(), "Default");
  layers.byId = {"Default"};
  for (const std::string& name : layers.order) {
    if (name != "Default") layers.byId.push_back(name);
  }
}

int SortingLayer::NameToID(std::string_view name) { return std::max(IndexIn(All().byId, name), 0); }

std::string SortingLayer::IDToName(int id) {
  const auto& byId = All().byId;
  return id >= 0 && id < static_cast<int>(byId.size()) ? byId[static_cast<size_t>(id)] : std::string();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& order = All().order;
  int position = IndexIn(order, name);
  int defaultPosition = IndexIn(order, "Default");
  return position < 0 ? 0 : position - defaultPosition;
}

bool SortingLayer::IsValid(std::string_view name) { return IndexIn(All().byId, name) >= 0; }

}  // namespace engine
