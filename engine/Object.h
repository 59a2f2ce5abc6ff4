#pragma once
// Object: the base of everything the world owns (game objects and components), with a name, an instance id
// and a liveness handle. Ref<T>: a reference kept across frames that reads as empty once its target is
// destroyed, the engine's "destroyed is null".

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// How an object shows in the editor's views; behaviour is the same either way.
enum class HideFlags : unsigned {
  None = 0,
  HideInHierarchy = 1u << 0,  // left out of the hierarchy view; the scene dump marks it "(hidden)"
};

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Unique within the run; creation order.
  int GetInstanceID() const { return id_; }

  HideFlags GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

  // True from the moment the object is really destroyed (end of frame after Destroy, or DestroyImmediate).
  bool IsDestroyed() const { return !*handle_; }
  // True once Destroy was called, even while the destruction is still pending.
  bool IsDestroyPending() const { return destroyPending_; }

  const std::shared_ptr<Object*>& Handle() const { return handle_; }

 protected:
  explicit Object(std::string name);

 private:
  friend class World;
  void MarkDead() { *handle_ = nullptr; }
  static void ResetInstanceIds();  // each world numbers its objects from 1

  std::string name_;
  int id_;
  bool destroyPending_ = false;
  HideFlags hideFlags_ = HideFlags::None;
  std::shared_ptr<Object*> handle_;
};

// A weak reference to an Object or to an interface implemented by one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, like a null pointer
  Ref(T* target) { Reset(target); }  // NOLINT: implicit, like a pointer
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.Get());
  }

  T* Get() const { return (handle_ && *handle_) ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  Object* GetObject() const { return handle_ ? *handle_ : nullptr; }

  void Reset(T* target = nullptr) {
    target_ = target;
    handle_.reset();
    if (!target) return;
    Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<Object*>(target);
    }
    if (object) handle_ = object->Handle();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Object*> handle_;
};

// True when the pointer is set and its object is not destroyed.
inline bool IsAlive(const Object* object) { return object && !object->IsDestroyed(); }

}  // namespace engine
