#pragma once
// NullPublisherSdk: the SDK of a run without ads. Every ready check answers false, every text "", and no
// message ever comes, so no ad shows and every flow goes on without one.

#include "publisher/sdk/PublisherSdk.h"

namespace tessel::publisher::sdk {

class NullPublisherSdk : public PublisherSdk {
 public:
  platform::JavaValue OnCall(Target, int, std::string_view, const platform::JavaArgs&) override { return {}; }
};

}  // namespace tessel::publisher::sdk
