#pragma once
// Application: the app and the device it runs on, as the engine's Application and SystemInfo report them.
// The device values are run settings (engine::Config) with plain defaults, so a run can pose as any phone;
// opening a link and quitting are written to the trace (kind "app").

#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Android };

class Application {
 public:
  // Setting keys.
  static constexpr std::string_view kVersionKey = "app_version";
  static constexpr std::string_view kIdentifierKey = "app_identifier";
  static constexpr std::string_view kDeviceModelKey = "device_model";
  static constexpr std::string_view kSystemLanguageKey = "system_language";

  // The app's version text; "1.0.0" unless set.
  static std::string Version();
  // The app's package identifier; "com.example.tessel" unless set.
  static std::string Identifier();
  // Always Android: the game ships only there.
  static RuntimePlatform Platform() { return RuntimePlatform::Android; }
  // The device's model text; "Android Phone" unless set.
  static std::string DeviceModel();
  // The system language by its English name ("English", "Japanese", "ChineseSimplified"); "English" unless
  // set (tessel::utility::AppLanguage also reads the run's culture when it is unset).
  static std::string SystemLanguage();

  // Hands the link to the system: traced `app open_url <url>`. Only http, https and the store app's own
  // "market" links go out; anything else is refused with a warning, traced `app open_url refused <url>`,
  // and false is returned.
  static bool OpenURL(std::string_view url);

  // Asks the app to end after the current frame (traced `app quit`); the runner stops there.
  static void Quit();
  // True once Quit was called in this World.
  static bool QuitRequested();
};

}  // namespace platform
