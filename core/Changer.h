#pragma once
// Changer: the scene-change button. It sits on an object with a button and, from its first frame, turns
// each click into a change to _Name, alone (_IsSingle) or on top of the scene stack; a change to a scene
// already on the stack is the way back to it. At most one click passes per ClickInterval (real clock) and
// each passing one plays the decide sound first. The target "Top" stands for the home scene and is replaced
// on the first frame; a change to the home scene also runs the home hooks (ChangerHooks). Disposing
// _Disposable ends the button's scene changes for good (the stage clear popup takes the HUD's home button
// over that way).

#include "engine/Engine.h"
#include "rx/CompositeDisposable.h"

#include <string>

namespace tessel::app::scene {

class Changer : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Changer, engine::MonoBehaviour)

 public:
  // The target scene; "Top" stands for the home scene. Empty by default.
  std::string _Name;
  // Loads the target alone; false adds it on top.
  bool _IsSingle = false;

  // Holds the click subscription.
  rx::CompositeDisposable& _Disposable() { return disposable_; }

  void Start() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

 private:
  void OnClick();

  rx::CompositeDisposable disposable_;
};

}  // namespace tessel::app::scene
