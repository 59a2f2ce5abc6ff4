#pragma once
// LocalNotificationController: schedules the reminder notification number 1 each time the game goes to
// the background and withdraws it when the game comes back (and on its first frame).

#include "engine/MonoBehaviour.h"

#include <string>
#include <string_view>

namespace tessel::utility {

class LocalNotificationController : public engine::MonoBehaviour {
  TESSEL_COMPONENT(LocalNotificationController, engine::MonoBehaviour)

 public:
  static constexpr int LocalNotificationNo = 1;
  // Run setting: the application's product name, the notification's title.
  static constexpr std::string_view kProductNameKey = "product_name";
  static constexpr std::string_view kDefaultProductName = "Tessel";

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  std::string _MessageId = "LocalNotification";  // the TextData key of the message
};

}  // namespace tessel::utility
