#include "engine/ui/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace engine {
namespace {

// The enabled event systems, in the order they were enabled; the first one works.
class EventSystems final : public WorldService {
 public:
  std::vector<EventSystem*> list;
};

EventSystems& Systems() { return World::Current().Service<EventSystems>(); }

// Whether `a` ranks above `b` (is hit first).
bool RanksAbove(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* ma = a.module;
  BaseRaycaster* mb = b.module;
  if (ma != mb && ma && mb) {
    if (ma->IsUI() != mb->IsUI()) return ma->IsUI();
    if (ma->IsOverlay() != mb->IsOverlay()) return ma->IsOverlay();
    Camera* ca = ma->EventCamera();
    Camera* cb = mb->EventCamera();
    if (ca && cb && ca != cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (ma == mb) {
    if (a.depth != b.depth) return a.depth > b.depth;
  } else if (ma && mb && ma->Sequence() != mb->Sequence()) {
    return ma->Sequence() > mb->Sequence();
  }
  if (a.distance != b.distance) return a.distance < b.distance;
  // A total order, so that sorting needs no stable (allocating) sort.
  int sa = ma ? ma->Sequence() : 0, sb = mb ? mb->Sequence() : 0;
  if (sa != sb) return sa > sb;
  return a.depth > b.depth;
}

}  // namespace

EventSystem* EventSystem::Current() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  auto& list = world->Service<EventSystems>().list;
  return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() {
  auto& list = Systems().list;
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(Systems().list, this);
  // A disabled system forgets its pointers: nothing half-pressed fires when it comes back.
  pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, PointerEventData* data) {
  if (selecting_) return;
  if (selected == selected_.Get()) return;
  selecting_ = true;
  GameObject* old = selected_.Get();
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = selected;
  if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointer(pointerId);
  return data && data->pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
  for (const auto& p : pointers_) {
    if (p->pointerId == pointerId) return p.get();
  }
  return nullptr;
}

std::shared_ptr<PointerEventData> EventSystem::Pointer(int id, bool& created) {
  for (auto& p : pointers_) {
    if (p->pointerId == id) {
      created = false;
      return p;
    }
  }
  created = true;
  pointers_.push_back(std::make_shared<PointerEventData>());
  pointers_.back()->pointerId = id;
  return pointers_.back();
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  // Raycasters may be disabled by a handler later; the list is read as it stands now.
  for (BaseRaycaster* raycaster : BaseRaycaster::All()) {
    if (!raycaster->IsActiveAndEnabled()) continue;
    World::Guard(raycaster, "Raycast", [&] { raycaster->Raycast(data, results); });
  }
  std::sort(results.begin(), results.end(), RanksAbove);
}

void EventSystem::Process() {
  if (!IsActiveAndEnabled()) return;
  UISystem::Get().Refresh();  // rects as they stand before this frame's hits
  InputSystem& input = InputSystem::Get();
  Ref<EventSystem> self(this);

  // A copy: a handler may clear the input or destroy this system.
  touches_ = input.Touches();
  for (size_t i = 0; self && IsActiveAndEnabled() && i < touches_.size(); ++i) {
    Touch touch = touches_[i];
    bool created = false;
    std::shared_ptr<PointerEventData> keep = Pointer(touch.fingerId, created);
    PointerEventData& data = *keep;
    bool pressed = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created && !pressed && !released) {
      // A finger that was down before the system was enabled: it starts here, without a press.
      data.position = touch.position;
    }
    data.delta = (created || pressed) ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerButton::Left;
    // A lifted finger's data stays, so that the next tap of that finger can count as a double tap.
    ProcessPointer(data, pressed, released, true);
  }
  if (!self || !IsActiveAndEnabled()) return;

  if (input.MousePresent()) {
    bool created = false;
    std::shared_ptr<PointerEventData> keep = Pointer(-1, created);
    PointerEventData& data = *keep;
    Vector2 position = input.RawMousePosition();
    data.delta = created ? Vector2{} : position - data.position;
    data.position = position;
    data.button = PointerButton::Left;
    ProcessPointer(data, input.RawMouseButtonDown(0), input.RawMouseButtonUp(0), false);
  }
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  RaycastAll(data, hits_);
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  GameObject* over = data.pointerCurrentRaycast.gameObject;
  Ref<GameObject> overRef(over);
  data.Reset();
  int threshold = dragThreshold_;
  if (pressed) {
    DeselectIfSelectionChanged(over, data);
    over = overRef.Get();
    Press(data, over, isTouch);
  }
  over = overRef.Get();
  if (released) {
    Release(data, over, isTouch);
    return;
  }
  ExitAndEnter(data, over);
  Drag(data, threshold);
}

void EventSystem::Press(PointerEventData& data, GameObject* over, bool isTouch) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  if (isTouch && data.pointerEnter.Get() != over) ExitAndEnter(data, over);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

  float now = Time::UnscaledTime();
  if (pressed && pressed == data.lastPress.Get()) {
    data.clickCount = now - data.clickTime < kDoubleClickTime ? data.clickCount + 1 : 1;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  if (GameObject* drag = data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
}

void EventSystem::Release(PointerEventData& data, GameObject* over, bool isTouch) {
  Ref<GameObject> overRef(over);
  if (GameObject* press = data.pointerPress.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  over = overRef.Get();
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  GameObject* press = data.pointerPress.Get();
  if (press && press == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (data.pointerDrag && data.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
  }
  data.eligibleForClick = false;
  if (data.pointerPress) data.lastPress = data.pointerPress;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  // A lifted finger leaves whatever it was over; the mouse stays and hovers on.
  ExitAndEnter(data, isTouch ? nullptr : overRef.Get());
}

void EventSystem::Drag(PointerEventData& data, int dragThreshold) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    Vector2 moved = data.pressPosition - data.position;
    float threshold = static_cast<float>(dragThreshold);
    if (!data.useDragThreshold || moved.SqrMagnitude() >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  if (GameObject* target = data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::ExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.Get();
  if (!newEnter || !oldEnter) {
    // Exits go innermost first, as the enters did.
    std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const Ref<GameObject>& entered : hovered) {
      if (GameObject* go = entered.Get()) {
        ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
      }
    }
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
    oldEnter = nullptr;
  }
  if (oldEnter == newEnter) return;

  // The nearest object above both, which stays entered.
  Transform* common = nullptr;
  if (oldEnter) {
    for (Transform* a = oldEnter->transform(); a && !common; a = a->Parent()) {
      for (Transform* b = newEnter->transform(); b; b = b->Parent()) {
        if (a == b) {
          common = a;
          break;
        }
      }
    }
    for (Transform* t = oldEnter->transform(); t && t != common; t = t->Parent()) {
      GameObject* go = t->gameObject();
      ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
      std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return r.Get() == go || !r; });
    }
  }
  data.pointerEnter = newEnter;
  // Enters go from the object under the pointer upwards, stopping below the common object.
  // The hovered list stays innermost first.
  Ref<GameObject> target(newEnter);
  size_t inserted = 0;
  for (Transform* t = newEnter->transform(); t && t != common; t = t->Parent()) {
    GameObject* go = t->gameObject();
    data.hovered.emplace(data.hovered.begin() + static_cast<std::ptrdiff_t>(inserted++), go);
    ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    if (!target) break;
  }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over, PointerEventData& data) {
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
  if (selectable != selected_.Get()) SetSelectedGameObject(nullptr, &data);
}

void EventSystem::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_DragThreshold", dragThreshold_);
}

void EventSystem::Update() {
  auto& list = Systems().list;
  if (!list.empty() && list.front() == this) Process();
}

// Pointer events come in the update phase, after the frame's fixed steps and before the game's Updates.
TESSEL_REGISTER(EventSystem, { c.Order(-1000); })

}  // namespace engine
