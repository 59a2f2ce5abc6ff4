#include "core/PopupSystem.h"

#include "engine/Log.h"

namespace tessel::core {

PopupParamPtr PopupSystem::Show(const std::string& name, PopupParamPtr param) {
  if (!param) param = std::make_shared<PopupParam>();
  int before = openings_;
  StreamPopup.OnNext(Item(name, param));
  if (openings_ == before) engine::Log::Warningf("PopupSystem: no popup {} is active in a loaded scene", name);
  return param;
}

TESSEL_REGISTER(PopupSystem)

}  // namespace tessel::core
