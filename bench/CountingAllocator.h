#pragma once
// Counts allocations for a benchmark program: every global operator new
// (the replacements below) and every allocation Bullet makes through its
// own allocator. Include it in exactly one source file of a program.
//
//   const long long before = bench::NewCount();  ... steps ...
//   state.counters["allocs_per_step"] = (bench::NewCount() - before) / steps;
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> g_news{0};
inline std::atomic<long long> g_bulletAllocs{0};

inline long long NewCount() { return g_news.load(); }
inline long long BulletAllocCount() { return g_bulletAllocs.load(); }

inline void* bulletAlloc(size_t size) {
  g_bulletAllocs.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
inline void bulletFree(void* p) { std::free(p); }

inline void* counted(std::size_t size) {
  g_news.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
inline void* countedAligned(std::size_t size, std::align_val_t align) {
  g_news.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

// Bullet's allocations go through the counter from the start of the program.
inline const bool g_bulletCounting = [] {
  btAlignedAllocSetCustom(&bulletAlloc, &bulletFree);
  return true;
}();

}  // namespace bench

void* operator new(std::size_t size) { return bench::counted(size); }
void* operator new[](std::size_t size) { return bench::counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench::g_news.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  bench::g_news.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return bench::countedAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return bench::countedAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
