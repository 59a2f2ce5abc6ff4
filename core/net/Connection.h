#pragma once
// Connection: the popup shown while a server sequence runs. Each opening watches its param's
// Connection::Data once a frame, from the next frame on, and the popup closes itself the first time
// IsReqClose is true. An opening without Data stays open until something else closes it; a new opening
// drops the previous opening's watch.

#include "core/UIBase.h"
#include "rx/SerialDisposable.h"

#include <memory>

namespace tessel::app::presenter {

class Connection : public core::ui::UIBase {
  TESSEL_COMPONENT(Connection, core::ui::UIBase)

 public:
  // The argument object of one opening, shared with the connection manager.
  struct Data {
    bool IsReqClose = false;  // set when the popup is to close
  };
  using DataPtr = std::shared_ptr<Data>;

  void Start() override;

 private:
  void Watch();

  rx::SerialDisposable watch_;
};

}  // namespace tessel::app::presenter
