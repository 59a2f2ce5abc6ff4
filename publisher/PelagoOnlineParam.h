#pragma once
// PelagoOnlineParam: one online parameter: its name at the online-config service and its built-in text.

#include <string>
#include <utility>

struct PelagoOnlineParam {
  PelagoOnlineParam(std::string key, std::string defaultValue)
      : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

  std::string Key;
  std::string DefaultValue;
};
