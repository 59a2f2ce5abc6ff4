/*
 * Passes each opening on to the hint popup and publishes whether it is shown. Three subscriptions
 * in Start listen to the same open event, and their order matters: the relay closes the popup
 * first, then the revive button is dealt with, then the stream turns true.
 */
#include "stage/presenter/GameOver.h"

#include "core/PopupParam.h"
#include "core/UIManager.h"
#include "core/Utility.h"
#include "engine/ui/Button.h"
#include "rx/Triggers.h"
#include "stage/player/Player.h"
#include "stage/presenter/Hint.h"

namespace tessel::app::action::presenter {

rx::Observable<bool> GameOver::OnStream() {
  // Created lazily; the subscribers in Start skip publishing until someone has asked for the
  // stream.
  if (!_StreamShow) _StreamShow = std::make_unique<rx::ReactiveProperty<bool>>(false);
  return *_StreamShow;
}

void GameOver::Start() {
  OnOpen().Subscribe([this] { Relay(); }).AddTo(this);
  if (_BtnHint) {
    rx::OnClickAsObservable(_BtnHint.Get())
        .ThrottleFirst(utility::Utility::ClickInterval)
        .Subscribe([this] {
          Close();
          OpenHint();
          PlaySeDecide();
        })
        .AddTo(this);
  }
  OnOpen()
      .Subscribe([this] {
        // Limited to the first opening, so that a button hidden by Revive does not come back.
        if (!hasOpened_ && _IsReviveBtn && _BtnRevive) _BtnRevive->gameObject()->SetActive(true);
        hasOpened_ = true;
      })
      .AddTo(this);
  if (_BtnRevive) {
    // The offer flag is read at each tap, not once at wiring.
    rx::OnClickAsObservable(_BtnRevive.Get())
        .Where([this](const rx::Unit&) { return _IsReviveBtn; })
        .ThrottleFirst(utility::Utility::ClickInterval)
        .Subscribe([this] { Revive(); })
        .AddTo(this);
  }
  if (_BtnShare) _BtnShare->gameObject()->SetActive(false);
  OnOpen()
      .Subscribe([this] {
        if (_StreamShow) _StreamShow->SetValue(true);
      })
      .AddTo(this);
  OnClose()
      .Subscribe([this] {
        if (_StreamShow) _StreamShow->SetValue(false);
      })
      .AddTo(this);
}

void GameOver::OpenHint() {
  if (manager::UIManager* popups = manager::UIManager::Instance()) {
    auto param = std::make_shared<core::PopupParam>();
    engine::Ref<GameOver> self(this);
    // Closing the hint leads back here, unless this popup has been destroyed meanwhile.
    param->SetClose([self] {
      if (self) self->Open();
    });
    popups->Show("Hint", param);
  }
}

// Closed first, so the shown state reads false until the opening's own subscriber sets it true again.
void GameOver::Relay() {
  Close();
  // Must precede OpenHint, because the hint popup picks its mode from this type while opening.
  Hint::Set_Type(Hint::Type::GameOver);
  OpenHint();
  PlaySeDecide();
  showCount_ = showCount_ + 1;
}

void GameOver::Revive() {
  Close();
  PlaySeDecide();
  // The player is looked for below the popup's grandparent. If a level is missing the popup still
  // closes and the button still goes.
  engine::Transform* parent = transform()->Parent();
  engine::Transform* holder = parent ? parent->Parent() : nullptr;
  auto* player = holder ? holder->gameObject()->GetComponentInChildren<player::Player>() : nullptr;
  if (player) player->Revive();
  if (_BtnRevive) _BtnRevive->gameObject()->SetActive(false);
}

void GameOver::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_BtnHint", _BtnHint);
  visitor.Field("_BtnRevive", _BtnRevive);
  visitor.Field("_IsReviveBtn", _IsReviveBtn);
  visitor.Field("_BtnShare", _BtnShare);
  visitor.Field("_Index", _Index);
}

TESSEL_REGISTER(GameOver)

}  // namespace tessel::app::action::presenter
