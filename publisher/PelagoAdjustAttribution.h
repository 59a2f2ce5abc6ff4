#pragma once
// PelagoAdjustAttribution: the install's attribution as handed to the native SDK, written as JSON with its
// members in this order.

#include <string>

struct PelagoAdjustAttribution {
  std::string trackerToken;
  std::string adgroup;
  std::string creative;
  std::string adid;
  std::string clickLabel;
  std::string network;
  std::string trackerName = "";

  // {"trackerToken":"...","adgroup":"...",...}
  std::string ToJson() const;
};
