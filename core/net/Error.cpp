#include "core/net/Error.h"

#include "core/net/ApiResult.h"
#include "engine/ui/Text.h"

namespace tessel::app::presenter {

void Error::Awake() {
  Super::Awake();
  OnOpen()
      .Subscribe([this] {
        if (!_TextMessage || !_PopupParam) return;
        _TextMessage->SetText(network::NetworkStatus::Text(_PopupParam->GetParam<network::ApiResult>()));
      })
      .AddTo(this);
}

void Error::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_TextMessage", _TextMessage);
}

TESSEL_REGISTER(Error)

}  // namespace tessel::app::presenter
