#pragma once
// Counts every global operator new of the benchmark program, so a steady
// frame or step can be shown to allocate nothing. Include it in exactly one
// source file of the program (each bench/*.cpp is a program of its own).
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchcount {

inline std::atomic<long long> g_allocations{0};

inline long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

inline void* Counted(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

inline void* CountedAligned(std::size_t size, std::align_val_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace benchcount

// The replacements are malloc/free on both sides; GCC cannot see that across
// the inlined benchmark code and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) { return benchcount::Counted(size); }
void* operator new[](std::size_t size) { return benchcount::Counted(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  benchcount::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  benchcount::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return benchcount::CountedAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return benchcount::CountedAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
