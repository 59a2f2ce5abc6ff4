/*
 * Runs server requests behind the Connection popup and deals with their failures. BeginConnect
 * opens the popup and EndConnect asks it to close through the shared Data. Between them, Connect
 * passes a request stream to Run, and Handle either completes the caller or opens a popup. From
 * there the player can retry, which goes back to Run with the same stream and caller, or leave
 * through ToMenu.
 */
#include "core/net/ConnectionManager.h"

#include "core/SceneManager.h"
#include "core/TextData.h"
#include "core/UIManager.h"
#include "core/net/ApiRecords.h"
#include "core/net/Connection.h"
#include "core/net/MessagePopup.h"
#include "platform/Json.h"
#include "rx/Factories.h"
#include "rx/Sources.h"

namespace tessel::app::network {

namespace {

using Status = NetworkStatus::Status;

// Opens a popup by name through the popup manager; logged when there is none.
void ShowPopup(const char* name, const core::PopupParamPtr& param) {
  if (auto* popups = manager::UIManager::Instance()) {
    popups->Show(name, param);
  } else {
    engine::Log::Errorf("ConnectionManager: no popup manager to open {}", name);
  }
}

// The server's maintenance message from the reply body; empty when there is none.
std::string MaintenanceMessage(const ApiResult& result) {
  // A body that cannot be read gives an empty message too, so the maintenance popup opens in any
  // case.
  if (!result.Json) return {};
  platform::Result<records::CommonData> data = platform::Json::Read<records::CommonData>(*result.Json);
  if (!data || !data->maintenance_info || !data->maintenance_info->message) return {};
  return *data->maintenance_info->message;
}

}  // namespace

void ConnectionManager::BeginConnect() {
  auto data = std::make_shared<presenter::Connection::Data>();
  auto param = std::make_shared<core::PopupParam>();
  param->SetParam(data);
  ShowPopup("Connection", param);
  _StreamConnect = std::make_unique<rx::Subject<rx::Unit>>();
  // The popup and this subscription share one Data object, so setting the flag here is what the
  // popup's watch sees. First lets only the first EndConnect count.
  _StreamConnect->First().Subscribe([data] { data->IsReqClose = true; }).AddTo(this);
}

void ConnectionManager::EndConnect() {
  if (_StreamConnect) _StreamConnect->OnNext(rx::Unit{});
}

rx::Observable<ApiResult> ConnectionManager::Connect(rx::Observable<ApiResult> stream) {
  engine::Ref<ConnectionManager> self(this);
  // Nothing is sent until the caller subscribes. Disposing that subscription stops nothing,
  // because the inner one belongs to the manager.
  return rx::Create<ApiResult>([self, stream](rx::ObserverPtr<ApiResult> caller) {
    if (self) self->Run(stream, caller);
    return rx::Disposable();
  });
}

void ConnectionManager::Run(const rx::Observable<ApiResult>& stream, const rx::ObserverPtr<ApiResult>& caller) {
  // Takes one result per attempt; a retry subscribes to the stream again, which for ApiManager's
  // streams sends the request again.
  stream.First()
      .Subscribe([this, stream, caller](const ApiResult& result) { Handle(result, stream, caller); },
                 [](const rx::Error& error) {
                   engine::Log::Errorf("ConnectionManager: the request ended without a result: {}", rx::ErrorMessage(error));
                 })
      .AddTo(this);
}

void ConnectionManager::Handle(const ApiResult& result, const rx::Observable<ApiResult>& stream,
                               const rx::ObserverPtr<ApiResult>& caller) {
  if (result.Status < Status::Error) {
    // The caller gets a completion without a value, so it should act on completion and not wait
    // for a result.
    caller->OnCompleted();
    return;
  }
  // The popup's callbacks may outlive this manager (a popup kept across loads).
  engine::Ref<ConnectionManager> self(this);
  auto toMenu = [self] {
    if (self) self->ToMenu();
  };
  auto param = std::make_shared<core::PopupParam>();
  // Maintenance offers no retry, only a close that leads to the menu. It must be tested before the
  // general error popup, which would offer one.
  if (result.Status == Status::Maintenance) {
    param->SetParam(presenter::MessagePopup::GetParamOne(utility::TextData::Get("Error4"), MaintenanceMessage(result)));
    param->SetClose(toMenu);
    ShowPopup("MessagePopup", param);
    return;
  }
  param->SetParam(result);
  param->SetDecide([self, stream, caller] {
    if (!self) return;
    // The retry waits for the next frame, so it runs outside the popup's own callback. The caller
    // stays uncompleted meanwhile, and self is checked again because the manager may be gone by
    // then.
    rx::NextFrame()
        .Subscribe([self, stream, caller] {
          if (self) self->Run(stream, caller);
        })
        .AddTo(self.Get());
  });
  param->SetCancel(toMenu);
  ShowPopup("Error", param);
}

void ConnectionManager::ToMenu() {
  // The sequence is abandoned here, so its EndConnect never comes.
  EndConnect();
  if (auto* scenes = manager::SceneManager::Instance()) {
    scenes->Change(kMenuScene, true);
  } else {
    engine::Log::Errorf("ConnectionManager: no scene manager to change to {}", kMenuScene);
  }
}

TESSEL_REGISTER(ConnectionManager)

}  // namespace tessel::app::network
