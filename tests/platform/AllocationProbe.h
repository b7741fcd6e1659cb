#pragma once
// Watches the sizes of the allocations made while it lives, so that a test
// can show that a reader of damaged input never allocated what the input
// merely claimed, and can let large allocations fail as when memory runs
// out.  Linking it replaces the program's operator new/delete with ones that
// report to the probe and otherwise use malloc and free.
#include <cstddef>

class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;
  // The largest single allocation requested since construction.
  std::size_t Largest() const;
  // From now on while the probe lives, every single allocation of more
  // than `bytes` fails (operator new throws std::bad_alloc); 0 lets all pass.
  void FailAbove(std::size_t bytes);
};
