#pragma once
// GameOver: the game-over relay, opened by the name "GameOver" one second after the player dies. Every
// opening closes it at once and opens the hint popup in its game-over mode, with a close callback that
// opens the relay again: so while a game-over hint is up the relay is closed, and each close of that hint
// counts another failure and asks for another interstitial. Its shown state is its result stream.
//
// Its own buttons (the hint button and, when offered, the revive button) sit on its "Root", which closes
// at every opening, so they are on screen only while that root fades out.

#include "core/IObservableEx.h"
#include "stage/presenter/UIBase.h"
#include "engine/Engine.h"
#include "engine/PerWorld.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace engine {
class Button;
}  // namespace engine

namespace tessel::app::action::presenter {

class GameOver : public UIBase, public core::IObservableEx<bool> {
  TESSEL_COMPONENT(GameOver, UIBase)

 public:
  // Relay openings in this run (each launch starts at 0); nothing reads it.
  static int _ShowCount() { return showCount_; }

  // The shown state, made on the first call (false until the first opening): true after each relay
  // opening, false at each close. A new subscriber gets the current value first; an equal value is not
  // published again.
  rx::Observable<bool> OnStream() override;

  // Subscribes, in this order: the relay at each opening, the hint button, the revive button shown at the
  // first opening when offered, its clicks, the share button hidden, the shown state.
  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  engine::Ref<engine::Button> _BtnHint;    // opens the hint popup without changing its mode
  engine::Ref<engine::Button> _BtnRevive;  // revives the player
  bool _IsReviveBtn = false;               // the revive button is offered
  engine::Ref<engine::Button> _BtnShare;   // hidden on the first frame

 private:
  static inline engine::PerWorld<int> showCount_;

  // Opens "Hint" with a close callback that opens this popup again.
  void OpenHint();
  void Relay();
  void Revive();

  int _Index = 0;  // not read
  std::unique_ptr<rx::ReactiveProperty<bool>> _StreamShow;
  bool hasOpened_ = false;
};

}  // namespace tessel::app::action::presenter
