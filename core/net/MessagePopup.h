#pragma once
// MessagePopup: a message with a title and up to two buttons, shared by the server flows and the home
// screens. Its param's argument object is a MessagePopup::PopupParamPtr, shared with the caller:
//
//   auto message = MessagePopup::GetParamOne(TextData::Get("Error4"), text);
//   auto param = std::make_shared<core::PopupParam>();
//   param->SetParam(message);
//   UIManager::Instance()->Show("MessagePopup", param);
// On each opening it shows the title
// and the message as given and the buttons of the layout, captioned from the text table. A button press
// (at most one per 0.1 s of real time, none while no record is held) runs the button's callback, then,
// unless IsContinue, forgets the record and closes, then plays the decide sound. A callback that shows
// this popup again with a new record keeps it open with that record. The popup's own param
// (core::PopupParam) is kept, so its close callback still runs after the close fade.

#include "core/UIBase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tessel::app::presenter {

class MessagePopup : public core::ui::UIBase {
  TESSEL_COMPONENT(MessagePopup, core::ui::UIBase)

 public:
  // Button layout.
  enum class ShowType { One = 0, Two = 1, None = 2 };

  // What one message shows and does; set by the caller before Show.
  struct PopupParam {
    MessagePopup::ShowType ShowType = MessagePopup::ShowType::One;
    std::string Title;
    std::string Message;
    std::string BtnTextId0;                  // text key: the centre caption (One) or the left one (Two)
    std::function<void()> Callback0;         // centre button, and the left one of Two
    std::string BtnTextId1;                  // text key: the right caption (Two)
    std::function<void()> Callback1;         // right button
    bool IsContinue = false;                 // true: a press leaves the popup open
  };

  using PopupParamPtr = std::shared_ptr<PopupParam>;

  // One centre button captioned "Common_Ok".
  static PopupParamPtr GetParamOne(std::string title, std::string msg);
  // Left and right buttons captioned by the text keys `btnid0` and `btnid1`.
  static PopupParamPtr GetParamTwo(std::string title, std::string msg, std::string btnid0, std::string btnid1);

  // The record of the current opening; null once a press forgot it.
  const PopupParam* Param() const { return _Param.get(); }

  // Editor-set labels and buttons; each button has a child label for its caption. _BtnCenter must be set.
  engine::Ref<engine::Text> _TextTitle;
  engine::Ref<engine::Text> _TextMessage;
  engine::Ref<engine::Button> _BtnLeft;
  engine::Ref<engine::Button> _BtnRight;
  engine::Ref<engine::Button> _BtnCenter;

  void Awake() override;
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  void Fill();
  void Press(bool right);

  PopupParamPtr _Param;
};

}  // namespace tessel::app::presenter
