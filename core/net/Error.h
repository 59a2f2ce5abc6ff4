#pragma once
// Error: the network error popup. Its param's argument object is the failed request's ApiResult; each
// opening shows that result's text (NetworkStatus::Text). Its decide and cancel buttons are the popup
// base's ("ButtonDecide", "ButtonCancel"): the param's decide or cancel callback runs, and it closes.

#include "core/UIBase.h"

namespace engine {
class Text;
}  // namespace engine

namespace tessel::app::presenter {

class Error : public core::ui::UIBase {
  TESSEL_COMPONENT(Error, core::ui::UIBase)

 public:
  // The message label, set in the editor.
  engine::Ref<engine::Text> _TextMessage;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& visitor) override;
};

}  // namespace tessel::app::presenter
