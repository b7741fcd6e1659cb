/*
 * Replaces the global operator new and delete with malloc and free and, while a probe lives, notes
 * the largest request and can refuse those above a limit. The state is three global atomics,
 * shared by threads and nested probes: a new probe sets the largest size back to 0, and the end of
 * a probe lifts the limit.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> g_active{0};
std::atomic<std::size_t> g_largest{0};
std::atomic<std::size_t> g_failAbove{0};

void* Allocate(std::size_t n) {
  if (g_active.load(std::memory_order_relaxed)) {
    std::size_t seen = g_largest.load(std::memory_order_relaxed);
    // Retries when another thread changed the maximum meanwhile. A request is noted before the
    // limit may refuse it.
    while (n > seen && !g_largest.compare_exchange_weak(seen, n)) {
    }
    const std::size_t limit = g_failAbove.load(std::memory_order_relaxed);
    if (limit && n > limit) return nullptr;
  }
  // malloc(0) may return null, which operator new would take for failure.
  return std::malloc(n ? n : 1);
}
}  // namespace

AllocationProbe::AllocationProbe() {
  g_largest = 0;
  ++g_active;
}
AllocationProbe::~AllocationProbe() {
  g_failAbove = 0;
  --g_active;
}
std::size_t AllocationProbe::Largest() const { return g_largest; }
void AllocationProbe::FailAbove(std::size_t bytes) { g_failAbove = bytes; }

// Every plain variant, so that allocation and release always pair up as
// malloc and free (the sanitizer checks that they do).
void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
