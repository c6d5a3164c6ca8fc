#pragma once
// What the benchmarks' process allocated: the binary replaces the global operator new and
// delete, so every allocation made through them in any library of the process is counted.
#include <cstddef>

class AllocationCounter {
 public:
  // Allocations made since the process started.
  static std::size_t Count();
  // Bytes held by live allocations (as the allocator rounds them).
  static std::size_t LiveBytes();
};
