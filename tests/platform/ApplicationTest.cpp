// The application service: device values from the run settings, links only of the allowed schemes, quit.

#include "platform/Application.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Trace::SetSink([this](const engine::TraceEvent& e) {
      if (e.kind == "app") trace.push_back(std::string(e.fields));
    });
  }
  void TearDown() override {
    engine::Trace::SetSink(nullptr);
    engine::Config::ClearValues();
  }
  std::vector<std::string> trace;
};

TEST_F(ApplicationTest, DeviceValuesHavePlainDefaultsAndFollowTheSettings) {
  engine::World world;
  EXPECT_EQ(Application::Version(), "1.0.0");
  EXPECT_EQ(Application::Identifier(), "com.example.tessel");
  EXPECT_EQ(Application::DeviceModel(), "Android Phone");
  EXPECT_EQ(Application::SystemLanguage(), "English");
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);

  engine::Config::Set(Application::kVersionKey, "2.3.1");
  engine::Config::Set(Application::kIdentifierKey, "org.sample.game");
  engine::Config::Set(Application::kDeviceModelKey, "iPad7,5");
  engine::Config::Set(Application::kSystemLanguageKey, "ChineseSimplified");
  EXPECT_EQ(Application::Version(), "2.3.1");
  EXPECT_EQ(Application::Identifier(), "org.sample.game");
  EXPECT_EQ(Application::DeviceModel(), "iPad7,5");
  EXPECT_EQ(Application::SystemLanguage(), "ChineseSimplified");
}

TEST_F(ApplicationTest, OnlyWebAndStoreLinksAreOpened) {
  engine::World world;
  struct Case {
    const char* url;
    bool opened;
  };
  const Case kCases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://example.com", true},
      {"market://details?id=com.example.tessel", true},
      {"", false},
      {"https://", false},
      {"file:///data/secret", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"example.com/page", false},
      {"http:/example.com", false},
  };
  engine::LogCapture log;
  for (const Case& c : kCases) EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
  ASSERT_EQ(trace.size(), std::size(kCases));
  EXPECT_EQ(trace[0], "open_url https://example.com/privacy");
  EXPECT_EQ(trace[2], "open_url market://details?id=com.example.tessel");
  EXPECT_EQ(trace[5], "open_url refused file:///data/secret");
  EXPECT_TRUE(log.Contains("refused", engine::LogLevel::Warning));
}

TEST_F(ApplicationTest, QuitIsTracedAndLastsUntilTheNextWorld) {
  {
    engine::World world;
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(trace, std::vector<std::string>{"quit"});
  }
  engine::World next;
  EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
}  // namespace platform
