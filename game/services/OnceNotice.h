#pragma once
// A notice without arguments that is raised at most once per run, from any
// thread. A handler added after it was raised is called at once, in the
// call that adds it, so a late subscriber still hears it and never waits
// for ever. Each handler is called once; one that fails is logged and the
// others still run.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class OnceNotice {
 public:
  using Handler = std::function<void()>;

  OnceNotice() = default;
  OnceNotice(const OnceNotice&) = delete;
  OnceNotice& operator=(const OnceNotice&) = delete;

  // Answers an id for Remove; 0 when the handler already ran (raised before).
  int Add(Handler handler);
  void Remove(int id);
  // Calls every handler added so far; later calls do nothing.
  void Raise();
  bool raised() const;
  bool hasHandlers() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  bool raised_ = false;
  int nextId_ = 1;
};
