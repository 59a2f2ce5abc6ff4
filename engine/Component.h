#pragma once
// Component: a piece of behaviour or data attached to a GameObject. The host calls its hooks: Awake when
// its object first becomes active, OnEnable/OnDisable around each active-and-enabled span, Start before the
// first update, FixedUpdate each physics step, Update and LateUpdate each frame, OnGUI in the frame's
// immediate-mode GUI pass (engine/render/GUI.h) after LateUpdate, OnDestroy at destruction.
// Behaviour: a component with an enabled flag. Hooks are public virtuals; overrides may be public or
// protected (not private, so that registration can see them). The GetComponent family is defined in
// GameObject.h; include that (or engine/Engine.h) to call it.

#include "engine/ComponentClass.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

class Component : public Object {
 public:
  static const ComponentClass& StaticClass();
  virtual const ComponentClass& GetClass() const { return StaticClass(); }

  GameObject* gameObject() const { return gameObject_; }
  // Neither this component nor its object waits for destruction at the end of the frame.
  bool IsLive() const;
  Transform* transform() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // The engine's by-name call to every component of this component's object.
  bool SendMessage(std::string_view method, MessageArg arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // Enabled flag of a Behaviour; plain components are always enabled.
  bool Enabled() const { return enabled_; }
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

  // Editor-set fields, declared once for cloning and dumps. Call Super::VisitFields first.
  virtual void VisitFields(FieldVisitor& /*visitor*/) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() : Object("") {}
  void SetEnabledFlag(bool enabled);

 private:
  friend class World;
  friend class GameObject;

  // The two flags the frame loop reads, each kept together with their conjunction.
  void MarkStarted() {
    started_ = true;
    runsFrameHooks_ = enableCalled_;
  }
  void SetEnableCalled(bool called) {
    enableCalled_ = called;
    runsFrameHooks_ = called && started_;
  }

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool runsFrameHooks_ = false;  // started_ && enableCalled_: the one test of the frame loop's walk
};

class Behaviour : public Component {
  TESSEL_COMPONENT(Behaviour, Component)

 public:
  void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }
  void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine

