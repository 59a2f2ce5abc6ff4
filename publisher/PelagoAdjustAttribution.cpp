/*
 * Turns the attribution fields into one JSON text.
 */
#include "publisher/PelagoAdjustAttribution.h"

#include <nlohmann/json.hpp>

std::string PelagoAdjustAttribution::ToJson() const {
  // ordered_json keeps insertion order; plain nlohmann::json would sort the members by name.
  nlohmann::ordered_json json;
  json["trackerToken"] = trackerToken;
  json["adgroup"] = adgroup;
  json["creative"] = creative;
  json["adid"] = adid;
  json["clickLabel"] = clickLabel;
  json["network"] = network;
  json["trackerName"] = trackerName;
  return json.dump();
}
