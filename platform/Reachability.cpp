#include "platform/Reachability.h"

#include "engine/Config.h"

namespace platform {
namespace {
const engine::ConfigKeyRegistration kReachabilityKey({std::string(Reachability::kConfigKey), "", engine::ConfigType::String, 0,
                                                      0, "", "none, wifi or carrier (wifi when not given)"});
}  // namespace

NetworkReachability Reachability::Current() {
  std::string value = engine::Config::GetString(kConfigKey, "wifi");
  if (value == "none") return NetworkReachability::NotReachable;
  if (value == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Reachability::Set(NetworkReachability reachability) { engine::Config::Set(kConfigKey, Name(reachability)); }

std::string_view Reachability::Name(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "none";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "carrier";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
  }
  return "wifi";
}

}  // namespace platform
