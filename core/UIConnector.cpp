#include "core/UIConnector.h"

#include "core/UIManager.h"
#include "core/Utility.h"
#include "engine/ui/Button.h"
#include "rx/Triggers.h"

namespace tessel::core::ui {

void UIConnector::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Errorf("UIConnector on {}: no button", gameObject()->Name());
    return;
  }
  rx::OnClickAsObservable(button)
      .ThrottleFirst(utility::Utility::ClickInterval)
      .Subscribe([this] {
        if (auto* manager = app::manager::UIManager::Instance()) manager->Show(_Name);
      })
      .AddTo(this);
}

void UIConnector::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Name", _Name);
}

TESSEL_REGISTER(UIConnector)

}  // namespace tessel::core::ui
