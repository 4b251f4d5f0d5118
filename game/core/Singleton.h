#pragma once
// A lazily created, process-wide instance of T, safe to reach from any
// thread: the language guarantees a function-local static is built once,
// under a lock, by the first caller.
namespace QzoUtilityKit {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace QzoUtilityKit
