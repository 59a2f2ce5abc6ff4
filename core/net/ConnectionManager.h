#pragma once
// ConnectionManager: the pattern of every server sequence. BeginConnect opens the connecting popup; each
// request of the sequence, an ApiManager stream, goes through Connect, which completes (with no value) once
// the request has succeeded and otherwise asks the player: maintenance shows the server's message and then
// leaves for "Menu"; any other failure shows the error popup, whose decide sends the same request again on
// the next frame and whose cancel leaves for "Menu". EndConnect closes the connecting popup after the last
// request. Leaving for "Menu" closes the connecting popup too, so it never stays over the menu.
//
//   connection->BeginConnect();
//   co_await rx::WaitForCompletion(connection->Connect(api->Login()));
//   co_await rx::WaitForCompletion(connection->Connect(api->Medal()));
//   connection->EndConnect();
//
// The popups ("Connection", "Error", "MessagePopup") open by name through the popup manager, so the scene
// must hold them; a sequence begins at the earliest on the frame after its scene loaded, when the connecting
// popup has had its first frame.

#include "core/Singleton.h"
#include "core/net/ApiResult.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

#include <memory>
#include <string>

namespace tessel::app::network {

class ConnectionManager : public core::Singleton<ConnectionManager> {
  TESSEL_COMPONENT(ConnectionManager, core::Singleton<ConnectionManager>)

 public:
  // The scene the player is sent to when they leave a sequence.
  static constexpr const char* kMenuScene = "Menu";

  // Opens "Connection" with a fresh record, closed by the next EndConnect.
  void BeginConnect();
  // Closes the connecting popup of the last BeginConnect (on its next frame); nothing before the first.
  void EndConnect();
  // Runs `stream` (its first result) when subscribed: completes once a result is OK or None; shows the
  // maintenance or error popup otherwise (see above). Disposing the returned subscription does nothing;
  // the request and its popups belong to this manager and end when its object is destroyed.
  rx::Observable<ApiResult> Connect(rx::Observable<ApiResult> stream);

 private:
  void Run(const rx::Observable<ApiResult>& stream, const rx::ObserverPtr<ApiResult>& caller);
  void Handle(const ApiResult& result, const rx::Observable<ApiResult>& stream,
              const rx::ObserverPtr<ApiResult>& caller);
  void ToMenu();

  std::unique_ptr<rx::Subject<rx::Unit>> _StreamConnect;  // made by each BeginConnect
};

}  // namespace tessel::app::network
