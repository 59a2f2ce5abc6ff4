#pragma once
// UIBase: the base of every popup. A popup sits in its scene ahead of time, hidden: on an object named
// like its class (or on the parent of such an object), whose direct child "Root" holds its visuals, an
// optional canvas group for the fades and the optional "ButtonClose", "ButtonDecide" and "ButtonCancel"
// buttons anywhere below it. It opens when PopupSystem::Show names its exact class while its object is
// active: "Root" is shown and faded in over AnimSec (0.3 s of game time); closing fades it out and hides
// "Root". The param's open and close callbacks run when those fades end, its decide and cancel callbacks
// when those buttons are pressed, each once. The popup's moments are published for subclasses, which fill
// their content on PostOpen, as the fade starts.
//
// An open or close that arrives while this popup's fade runs ends that fade where it stands, without its
// callback, and starts its own: the latest request wins. The close step drops the param before it runs
// the close callback, so a popup reopened from its own close callback keeps its new param. Openings and
// closings are traced (kind "popup").

#include "core/PopupParam.h"
#include "engine/Engine.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "tween/Tween.h"

#include <functional>

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace tessel::core::ui {

class UIBase : public engine::MonoBehaviour {
  TESSEL_COMPONENT(UIBase, engine::MonoBehaviour)

 public:
  enum class OpenCloseType { PreOpen = 0, PostOpen = 1, PreClose = 2, PostClose = 3, Decide = 4, Cancel = 5 };
  using Callback = std::function<void()>;

  UIBase();

  // True from Open until Close.
  bool IsShow() const { return isShow_; }
  void SetIsShow(bool show) { isShow_ = show; }
  // The popup wants the shared dimmer (PopupBg) behind it.
  virtual bool IsEnableBg() const { return true; }
  // The dimmer is drawn (true) or only blocks input with an invisible alpha (false).
  virtual bool IsBgMask() const { return true; }
  // The sibling index of this component's object among its siblings.
  int SiblingIndex() const;
  // Whether any popup's fade is running; one flag for all popups: any fade start sets it, any fade end
  // clears it. While it is set no popup's standard buttons react.
  static bool IsTransition();

  // Publishes PreOpen, shows "Root", starts the fade-in (the param's open callback at its end), plays the
  // open sound and publishes PostOpen, all inside this call.
  void Open();
  // Publishes PreClose, starts the fade-out (at its end: "Root" hidden, param dropped, its close callback
  // run), plays the close sound unless decide or cancel played theirs, publishes PostClose.
  void Close();
  // The decide button: Decide, the decide callback, the decide sound, then Close without its sound.
  virtual void OnDecide();
  // The cancel button: the same with Cancel.
  virtual void OnCancel();

  // Finds the named object and "Root", subscribes to the popup manager's stream and wires the buttons.
  // Subclasses that override it call it first.
  void Awake() override;

 protected:
  // Fade seconds; 0.3 unless set.
  virtual float AnimSec() const { return animSec_; }
  virtual void SetAnimSec(float seconds) { animSec_ = seconds; }
  // Fades "Root" in from alpha 0 (out from its current alpha) over AnimSec, then runs `callback`; without
  // a canvas group the callback runs at once.
  virtual void OpenAnim(Callback callback);
  virtual void CloseAnim(Callback callback);
  virtual void PlaySeOpen() {}
  virtual void PlaySeClose() {}
  // Sound effects 0 (decide) and 1 (cancel) of the sound manager, when one exists; no random variant.
  virtual void PlaySeDecide();
  virtual void PlaySeCancel();

  // The moments of this popup, each kind apart.
  rx::Observable<OpenCloseType> OnOpen() const { return Moments(OpenCloseType::PostOpen); }
  rx::Observable<OpenCloseType> OnPreOpen() const { return Moments(OpenCloseType::PreOpen); }
  rx::Observable<OpenCloseType> OnClose() const { return Moments(OpenCloseType::PostClose); }
  rx::Observable<OpenCloseType> OnPreClose() const { return Moments(OpenCloseType::PreClose); }
  rx::Observable<OpenCloseType> OnDecideObservable() const { return Moments(OpenCloseType::Decide); }
  rx::Observable<OpenCloseType> OnCancelObservable() const { return Moments(OpenCloseType::Cancel); }

  engine::Ref<engine::GameObject> _UI;            // "Root"
  engine::Ref<engine::CanvasGroup> _CanvasGroup;  // on "Root"; none: no fades
  engine::Vector2 _CanvasSize;                    // reference resolution of the canvas scaler above; (0, 0) when none
  PopupParamPtr _PopupParam;                      // the param of the current opening

 private:
  rx::Observable<OpenCloseType> Moments(OpenCloseType kind) const;
  void Publish(OpenCloseType moment);
  void StartFade(float to, Callback callback);
  void KillFade();
  void TracePopup(const char* what) const;

  float animSec_ = 0.3f;
  bool isShow_ = false;
  bool _IsIgnoreCloseSe = false;
  rx::Subject<OpenCloseType> _StreamOpenClose;
  tween::Tween fade_;
};

}  // namespace tessel::core::ui
