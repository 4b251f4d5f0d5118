#pragma once
// Ref<T>: a weak handle to an engine object. It never keeps its target alive
// and reads as empty once the target is destroyed (Destroy takes effect at the
// end of the frame; until then the handle still answers the object).
//
// Refs copied while a template is being instantiated are rebound to the
// matching objects of the new copy, so a component of a template may point at
// another part of the same template.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
struct RefBase;
// Registers a Ref copied during Instantiate for rebinding afterwards.
void noteClonedRef(RefBase* ref);
// A Ref that dies while an Instantiate runs (a temporary) leaves the list.
void forgetClonedRef(RefBase* ref);
bool cloningActive();

struct RefBase {
  std::shared_ptr<ObjectCell> cell;
  Object* object = nullptr;
  // Rebinds to `target` (an object of the new copy), checking its type. Set
  // when a target is assigned, so a Ref of a type that is only declared can
  // still be a member.
  void (*rebindFn)(RefBase* self, Object* target) = nullptr;
  void rebind(Object* target) {
    if (rebindFn) rebindFn(this, target);
  }
};
}  // namespace detail

template <class T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { set(target); }
  Ref(const Ref& other) : detail::RefBase(other), ptr_(other.ptr_) {
    if (detail::cloningActive() && object) detail::noteClonedRef(this);
  }
  ~Ref() {
    if (detail::cloningActive()) detail::forgetClonedRef(this);
  }
  Ref& operator=(const Ref& other) {
    detail::RefBase::operator=(other);
    ptr_ = other.ptr_;
    return *this;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    set(other.get());
  }
  Ref& operator=(T* target) {
    set(target);
    return *this;
  }

  T* get() const { return (cell && cell->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { set(nullptr); }


 private:
  static void rebindImpl(detail::RefBase* self, Object* target) {
    static_cast<Ref*>(self)->set(dynamic_cast<T*>(target));
  }
  void set(T* target) {
    rebindFn = &rebindImpl;
    ptr_ = target;
    if (target) {
      if constexpr (std::is_base_of_v<Object, T>) {
        object = static_cast<Object*>(target);
      } else {
        object = dynamic_cast<Object*>(target);  // an interface of an engine object
      }
      if (!object) {
        ptr_ = nullptr;
        cell.reset();
        return;
      }
      cell = object->lifeCell();
    } else {
      object = nullptr;
      cell.reset();
    }
  }
  T* ptr_ = nullptr;
};

}  // namespace engine
