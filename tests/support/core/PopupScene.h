#pragma once
// Small popup scenes for tests: the popup manager, popups assembled the way a scene holds them, a sound
// player with the decide and cancel effects, and one recorder that keeps popup moments, param callbacks
// and the popup and sound trace lines in the order they happened.

#include "core/PopupParam.h"
#include "core/UIBase.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <string>
#include <vector>

namespace tessel::test {

// What happened, in order: "<Class> PreOpen", "<callback>", "popup open <Class> <path>", "se <clip>" (any
// clip started, music too).
class FlowRecorder {
 public:
  FlowRecorder();
  ~FlowRecorder();
  FlowRecorder(const FlowRecorder&) = delete;
  FlowRecorder& operator=(const FlowRecorder&) = delete;

  static void Add(std::string event);
  const std::vector<std::string>& Events() const { return events_; }
  void Clear() { events_.clear(); }
  // Events that start with `prefix`, in order.
  std::vector<std::string> Starting(const std::string& prefix) const;

 private:
  std::vector<std::string> events_;
};

// A popup that records its moments ("<Class> PostOpen") with the recorder that is alive.
class ProbePopup : public core::ui::UIBase {
  TESSEL_COMPONENT(ProbePopup, core::ui::UIBase)

 public:
  bool enableBg = true;
  bool bgMask = true;

  bool IsEnableBg() const override { return enableBg; }
  bool IsBgMask() const override { return bgMask; }
  void Awake() override;
  // Recorded as "<Class> open sound" and "<Class> close sound".
  void PlaySeOpen() override;
  void PlaySeClose() override;

  core::PopupParam* Param() const { return _PopupParam.get(); }
  engine::GameObject* Root() const { return _UI.Get(); }
  engine::CanvasGroup* Group() const { return _CanvasGroup.Get(); }
  engine::Vector2 CanvasSize() const { return _CanvasSize; }
};

// A subclass: its own name opens it, its base's name does not.
class OtherPopup : public ProbePopup {
  TESSEL_COMPONENT(OtherPopup, ProbePopup)
};

// A popup manager on an object of its own.
app::manager::UIManager* MakePopupManager();
// A sound player whose effects 0 and 1 play the clips "se_decide" and "se_cancel".
void MakeButtonSounds();
// An inactive object named `name` under `parent` with an inactive "Root" (with a canvas group when
// `withGroup`) and the buttons "ButtonClose", "ButtonDecide" and "ButtonCancel" below it.
engine::GameObject* MakePopupObject(const std::string& name, engine::Transform* parent, bool withGroup);

// A popup of class P assembled under `parent` and woken.
template <class P>
P* MakePopup(engine::Transform* parent, bool withGroup = true) {
  engine::GameObject* go = MakePopupObject(P::StaticClass().Name(), parent, withGroup);
  P* popup = go->AddComponent<P>();
  go->SetActive(true);
  return popup;
}

// The button of that name below the popup's root.
engine::Button* PopupButton(core::ui::UIBase* popup, const std::string& name);

}  // namespace tessel::test
