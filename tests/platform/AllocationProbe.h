#pragma once
// Watches the sizes of the allocations made while it lives, so that a test
// can show that a reader of damaged input never allocated what the input
// merely claimed.  Linking it replaces the program's operator new/delete
// with ones that report to the probe and otherwise use malloc and free.
#include <cstddef>

class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;
  // The largest single allocation requested since construction.
  std::size_t Largest() const;
};
