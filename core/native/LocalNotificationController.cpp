#include "core/native/LocalNotificationController.h"

#include "core/TextData.h"
#include "core/native/Plugins.h"
#include "engine/Config.h"

namespace tessel::utility {
namespace {
const engine::ConfigKeyRegistration kProductNameKeyDecl({std::string(LocalNotificationController::kProductNameKey), "",
                                                         engine::ConfigType::String, 0, 0, "",
                                                         "the app's name in notifications (Tessel when not given)"});
}  // namespace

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
