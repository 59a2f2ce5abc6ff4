#include "core/native/LocalNotificationController.h"

#include "core/TextData.h"
#include "core/native/Plugins.h"

namespace tessel::utility {

void LocalNotificationController::Start() { Plugins::CancelLocalNotification(LocalNotificationNo); }

void LocalNotificationController::OnApplicationPause(bool paused) {
  if (paused) {
    std::string title = engine::Config::GetString(kProductNameKey, kDefaultProductName);
    Plugins::SendLocalNotification(0, LocalNotificationNo, title, TextData::Get(_MessageId), 1);
  } else {
    Plugins::CancelLocalNotification(LocalNotificationNo);
  }
}

void LocalNotificationController::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_MessageId", _MessageId);
}

TESSEL_REGISTER(LocalNotificationController, {})

}  // namespace tessel::utility
