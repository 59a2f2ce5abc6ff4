#include "core/net/Define.h"

#include "engine/Config.h"

namespace tessel::app::network {
namespace {

const engine::ConfigKeyRegistration kServerUrl(
    {std::string(Define::kServerUrlKey), "", engine::ConfigType::String, 0, 0, "",
     "the game server's base address, ending with \"/\" (https; plain http only to a loopback host)"});

}  // namespace

std::string Define::UrlServer() { return engine::Config::GetString(kServerUrlKey); }

}  // namespace tessel::app::network
