#include "core/net/MessagePopup.h"

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Utility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rx/Triggers.h"

namespace tessel::app::presenter {

namespace {
// Shows or hides a button; a shown one gets the text under `textId` on its child label. A missing button
// is skipped.
void ShowButton(engine::Button* button, bool show, const std::string& textId = {}) {
  if (!button) return;
  button->gameObject()->SetActive(show);
  if (!show) return;
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    label->SetText(utility::TextData::Get(textId));
  }
}
}  // namespace

MessagePopup::PopupParamPtr MessagePopup::GetParamOne(std::string title, std::string msg) {
  auto param = std::make_shared<PopupParam>();
  param->ShowType = ShowType::One;
  param->Title = std::move(title);
  param->Message = std::move(msg);
  param->BtnTextId0 = "Common_Ok";
  return param;
}

MessagePopup::PopupParamPtr MessagePopup::GetParamTwo(std::string title, std::string msg, std::string btnid0,
                                                      std::string btnid1) {
  auto param = std::make_shared<PopupParam>();
  param->ShowType = ShowType::Two;
  param->Title = std::move(title);
  param->Message = std::move(msg);
  param->BtnTextId0 = std::move(btnid0);
  param->BtnTextId1 = std::move(btnid1);
  return param;
}

void MessagePopup::Awake() {
  Super::Awake();
  OnOpen().Subscribe([this] { Fill(); }).AddTo(this);
}

void MessagePopup::Start() {
  // The left button answers like the centre one: both carry the first caption and callback.
  struct Wiring {
    engine::Button* button;
    bool right;
  };
  const Wiring wirings[] = {{_BtnCenter.Get(), false}, {_BtnLeft.Get(), false}, {_BtnRight.Get(), true}};
  for (const Wiring& wiring : wirings) {
    if (!wiring.button) continue;
    rx::OnClickAsObservable(wiring.button)
        .ThrottleFirst(utility::Utility::ClickInterval)
        .Where([this](const rx::Unit&) { return _Param != nullptr; })
        .Subscribe([this, right = wiring.right] { Press(right); })
        .AddTo(this);
  }
}

void MessagePopup::Fill() {
  _Param = _PopupParam ? _PopupParam->GetParam<PopupParamPtr>() : nullptr;
  for (engine::Button* button : {_BtnLeft.Get(), _BtnRight.Get(), _BtnCenter.Get()}) ShowButton(button, false);
  if (!_Param) return;
  if (_TextTitle) _TextTitle->SetText(_Param->Title);
  if (_TextMessage) _TextMessage->SetText(_Param->Message);
  switch (_Param->ShowType) {
    case ShowType::Two:
      ShowButton(_BtnLeft.Get(), true, _Param->BtnTextId0);
      ShowButton(_BtnRight.Get(), true, _Param->BtnTextId1);
      break;
    case ShowType::One:
      ShowButton(_BtnCenter.Get(), true, _Param->BtnTextId0);
      break;
    case ShowType::None:
      break;
  }
}

void MessagePopup::Press(bool right) {
  // Kept alive through the callback, which may show this popup again with a record of its own.
  std::shared_ptr<PopupParam> param = _Param;
  const auto& callback = right ? param->Callback1 : param->Callback0;
  if (callback) callback();
  // A callback that showed this popup again with a record of its own leaves that message up.
  if (!param->IsContinue && _Param == param) {
    _Param = nullptr;
    Close();
  }
  if (core::SoundSystem* sound = core::SoundSystem::Instance()) {
    sound->PlaySe(static_cast<int>(manager::SoundManager::Se::Decide));
  }
}

void MessagePopup::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_TextTitle", _TextTitle);
  visitor.Field("_TextMessage", _TextMessage);
  visitor.Field("_BtnLeft", _BtnLeft);
  visitor.Field("_BtnRight", _BtnRight);
  visitor.Field("_BtnCenter", _BtnCenter);
}

TESSEL_REGISTER(MessagePopup)

}  // namespace tessel::app::presenter
