#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void ColorBlock::VisitFields(FieldVisitor& visitor) {
  visitor.Field("m_NormalColor", normalColor);
  visitor.Field("m_HighlightedColor", highlightedColor);
  visitor.Field("m_PressedColor", pressedColor);
  visitor.Field("m_SelectedColor", selectedColor);
  visitor.Field("m_DisabledColor", disabledColor);
  visitor.Field("m_ColorMultiplier", colorMultiplier);
  visitor.Field("m_FadeDuration", fadeDuration);
}

void SpriteState::VisitFields(FieldVisitor& visitor) {
  Sprite::Field(visitor, "m_HighlightedSprite", highlightedSprite);
  Sprite::Field(visitor, "m_PressedSprite", pressedSprite);
  Sprite::Field(visitor, "m_SelectedSprite", selectedSprite);
  Sprite::Field(visitor, "m_DisabledSprite", disabledSprite);
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  if (!interactable) {
    pointerDown_ = false;
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == gameObject()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  ApplyState(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::SetTransition(Transition transition) {
  transition_ = transition;
  ApplyState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic;
  ApplyState(true);
}

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyState(true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
  spriteState_ = state;
  ApplyState(true);
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState(bool /*instant*/) {
  if (!gameObject() || !IsActiveAndEnabled()) return;
  SelectionState state = CurrentSelectionState();
  applied_ = state;
  Color tint = colors_.normalColor;
  const Sprite* sprite = nullptr;
  const std::string* trigger = &normalTrigger;
  switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted:
      tint = colors_.highlightedColor;
      sprite = spriteState_.highlightedSprite;
      trigger = &highlightedTrigger;
      break;
    case SelectionState::Pressed:
      tint = colors_.pressedColor;
      sprite = spriteState_.pressedSprite;
      trigger = &pressedTrigger;
      break;
    case SelectionState::Selected:
      tint = colors_.selectedColor;
      sprite = spriteState_.selectedSprite;
      trigger = &selectedTrigger;
      break;
    case SelectionState::Disabled:
      tint = colors_.disabledColor;
      sprite = spriteState_.disabledSprite;
      trigger = &disabledTrigger;
      break;
  }
  switch (transition_) {
    case Transition::None: break;
    case Transition::ColorTint:
      if (Graphic* g = targetGraphic_.Get()) {
        float m = colors_.colorMultiplier;
        g->CrossFadeColor(Color{tint.r * m, tint.g * m, tint.b * m, tint.a * m}, colors_.fadeDuration, true, true);
      }
      break;
    case Transition::SpriteSwap:
      if (Image* image = GetImage()) image->SetOverrideSprite(sprite);
      break;
    case Transition::Animation:
      if (Animator* animator = GetComponent<Animator>(); animator && animator->IsActiveAndEnabled()) {
        for (const std::string* t : {&normalTrigger, &highlightedTrigger, &pressedTrigger, &selectedTrigger,
                                     &disabledTrigger}) {
          animator->ResetTrigger(*t);
        }
        animator->SetTrigger(*trigger);
      }
      break;
  }
}

void Selectable::Select() {
  EventSystem* es = EventSystem::Current();
  if (!es || es->AlreadySelecting()) return;
  es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  if (IsInteractable()) {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(gameObject(), &data);
  }
  pointerDown_ = true;
  ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  pointerDown_ = false;
  ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState(false);
}

void Selectable::OnSelect(PointerEventData*) {
  hasSelection_ = true;
  ApplyState(false);
}

void Selectable::OnDeselect(PointerEventData*) {
  hasSelection_ = false;
  ApplyState(false);
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  if (transition_ == Transition::ColorTint) {
    if (Graphic* g = targetGraphic_.Get()) g->CrossFadeColor(Color::White(), 0, true, true);
  } else if (transition_ == Transition::SpriteSwap) {
    if (Image* image = GetImage()) image->SetOverrideSprite(nullptr);
  }
}

void Selectable::VisitFields(FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("m_Interactable", interactable_);
  visitor.Field("m_Transition", transition_);
  visitor.Field("m_TargetGraphic", targetGraphic_);
  visitor.Field("m_Colors", colors_);
  visitor.Field("m_SpriteState", spriteState_);
}

TESSEL_REGISTER(Selectable)

}  // namespace engine
