// Keys, tokens and ids are settings whose values the runner never shows: not in the settings listing, not in
// the error for a bad value.

#include "engine/Config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::Config;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(SecretSettings, TheListingNamesEachSecretButNeverShowsItsValue) {
  const std::string listing = Config::KeysHelp();
  std::set<std::string> secrets;
  for (const engine::ConfigKey* key : Config::Keys()) {
    if (!key->secret) continue;
    secrets.insert(key->name);
    EXPECT_THAT(listing, HasSubstr(key->name));
    // Every string contains the empty string, so a secret with an empty default would fail the
    // check below whatever the listing shows.
    if (!key->defaultValue.empty()) {
      EXPECT_THAT(listing, Not(HasSubstr(key->defaultValue))) << key->name;
    }
  }
  // The loop skips keys that are not marked secret, so it would not notice one that lost its mark;
  // these names are checked for that.
  for (const char* name : {"save_key", "save_iv", "pelago_app_id", "adjust_app_token", "adjust_app_secret",
                           "adjust_token_succ_10_times", "sdk_ironsource_app_key", "sdk_tenjin_api_key"}) {
    EXPECT_TRUE(secrets.count(name)) << name << " is not marked secret";
  }
}

// Registered before the tests run, so the listing test above also covers this key and its
// non-empty default.
const engine::ConfigKeyRegistration kSecretPin({"test_secret_pin", "1234", engine::ConfigType::Int, 0, 9999, "",
                                               "a numeric secret of this test", true});

TEST(SecretSettings, ABadValueForASecretIsRefusedWithoutEchoingIt) {
  const std::string error = Config::SetFrom("--set", "test_secret_pin", "98765x");
  EXPECT_THAT(error, HasSubstr("test_secret_pin"));
  EXPECT_THAT(error, Not(HasSubstr("98765x")));
  // Clears the configuration's values so that later tests in this process don't start from this
  // one's.
  Config::ClearValues();
}

}  // namespace
