/*
 * Makes the bridge objects by class name; each call constructs a new one, copying the string_view
 * constant into the std::string the constructor is given.
 */
#include "publisher/sdk/PelagoNative.h"

#include <string>

namespace tessel::publisher::sdk {

platform::JavaObject PelagoNative::NewHelper() { return platform::JavaObject(std::string(kHelperClass)); }
platform::JavaObject PelagoNative::OnlineConfig() { return platform::JavaObject(std::string(kOnlineConfigClass)); }
platform::JavaObject PelagoNative::CrossPromotion() {
  return platform::JavaObject(std::string(kCrossPromotionClass));
}

}  // namespace tessel::publisher::sdk
