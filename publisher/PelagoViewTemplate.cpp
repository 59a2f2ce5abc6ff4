/*
 * Makes and removes the publisher's view objects; the Show and close code of the popups goes
 * through this pair.
 */
#include "publisher/PelagoViewTemplate.h"

engine::GameObject* PelagoViewTemplate::Instantiate(std::string_view path) {
  engine::GameObject* original = engine::Resources::Load(path);
  if (!original) {
    engine::Log::Errorf("no resource template {}", path);
    return nullptr;
  }
  engine::GameObject* view = engine::Instantiate(original);
  view->transform()->SetLocalScale({1, 1, 1});
  return view;
}

void PelagoViewTemplate::Close(engine::GameObject* view) {
  if (!view) return;
  // Hides the view at once, since its destroy can stay pending for the frame.
  view->SetActive(false);
  engine::Destroy(view);
}
