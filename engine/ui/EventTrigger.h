#pragma once
// EventTrigger: per-event call lists on an object: each entry names a pointer or selection event and the
// calls to run when the object receives it (the base of components that bind presses and releases in
// the scene instead of in code).

#include "engine/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/UIEvent.h"

#include <vector>

namespace engine {

enum class EventTriggerType {
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Select, Deselect,
  InitializePotentialDrag, BeginDrag, EndDrag, Submit
};

class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
  TESSEL_COMPONENT(EventTrigger, MonoBehaviour)

 public:
  // The pointer data is null for selection events made from code and for submit.
  using TriggerEvent = UIEvent<PointerEventData*>;
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    TriggerEvent callback;
    void VisitFields(FieldVisitor& visitor) {
      visitor.Field("eventID", eventID);
      visitor.Field("callback", callback);
    }
  };

  std::vector<Entry>& Triggers() { return triggers_; }
  // The entry's calls for `type`, made when there is none yet.
  TriggerEvent& On(EventTriggerType type);

  void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, &d); }
  void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, &d); }
  void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, &d); }
  void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, &d); }
  void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, &d); }
  void OnInitializePotentialDrag(PointerEventData& d) override { Run(EventTriggerType::InitializePotentialDrag, &d); }
  void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, &d); }
  void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, &d); }
  void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, &d); }
  void OnDrop(PointerEventData& d) override { Run(EventTriggerType::Drop, &d); }
  void OnSelect(PointerEventData* d) override { Run(EventTriggerType::Select, d); }
  void OnDeselect(PointerEventData* d) override { Run(EventTriggerType::Deselect, d); }
  void OnSubmit() override { Run(EventTriggerType::Submit, nullptr); }
  void VisitFields(FieldVisitor& visitor) override;

 protected:
  // Runs every entry of that type, in order; subclasses may add to it.
  virtual void Run(EventTriggerType type, PointerEventData* data);

 private:
  std::vector<Entry> triggers_;
};

}  // namespace engine
