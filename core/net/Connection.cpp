/*
 * Polls the Data of the current opening with a frame timer. watch_ holds one subscription at a
 * time, so each opening replaces the last one.
 */
#include "core/net/Connection.h"

#include "rx/Sources.h"

namespace tessel::app::presenter {

void Connection::Start() {
  OnOpen().Subscribe([this] { Watch(); }).AddTo(this);
}

void Connection::Watch() {
  DataPtr data = _PopupParam ? _PopupParam->GetParam<DataPtr>() : nullptr;
  if (!data) {
    // Without Data, the empty disposable still ends the watch left from the previous opening.
    watch_.SetDisposable({});
    return;
  }
  rx::Disposable watch = rx::TimerFrame(1, 1)
                             .Where([data](const std::int64_t&) { return data->IsReqClose; })
                             .First()
                             .Subscribe([this] { Close(); });
  watch.AddTo(this);
  watch_.SetDisposable(watch);
}

TESSEL_REGISTER(Connection)

}  // namespace tessel::app::presenter
