#pragma once
// PelagoViewTemplate: how the publisher's views come to the screen: a copy of their resource template
// ("Pelago/PopupView", ...), without a parent, at scale 1, in the active scene (so a single scene load
// destroys it). The templates themselves are built in PelagoViewTemplates.cpp.

#include "engine/Engine.h"

#include <string_view>

struct PelagoViewTemplate {
  // The new view's root, or null (an error logged) when no template has that path.
  static engine::GameObject* Instantiate(std::string_view path);
  // Deactivates and destroys a view's root; nothing for null.
  static void Close(engine::GameObject* view);
  // `view`, or null when it is gone or going (destroyed, or its object destroyed, this frame).
  template <class T>
  static T* Live(T* view) {
    return view && view->IsLive() ? view : nullptr;
  }
};
