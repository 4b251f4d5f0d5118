#pragma once
// Base of everything a scene holds (game objects and components). Each object
// has an instance id and a liveness cell that weak handles (`Ref<T>`) share,
// so a handle reads as empty once its target has been destroyed.
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct ObjectCell {
  bool alive = true;
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  // A copy is a new object with its own identity.
  Object(const Object&);
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<detail::ObjectCell>& lifeCell() const { return cell_; }

 private:
  friend class World;
  // Destroyed: handles read empty from now on, though the memory lives on
  // until the world's end-of-frame sweep.
  void endLife() { cell_->alive = false; }

  uint64_t id_;
  std::shared_ptr<detail::ObjectCell> cell_;
};

}  // namespace engine
