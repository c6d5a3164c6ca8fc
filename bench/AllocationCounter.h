#pragma once
// What the benchmarks' process allocated: the binary replaces the global operator new and
// delete, so every allocation made through them in any library of the process is counted.
#include <cstddef>

class AllocationCounter {
 public:
  // Allocations made since the process started.
  static std::size_t Count();
  // Bytes held by live allocations (as the allocator rounds them) and by the toolkit's pooled
  // blocks in use; the pools' unused room is left out.
  static std::size_t LiveBytes();
  // Blocks the toolkit's pools handed out since the process started: objects made without an
  // allocation of their own.
  static std::size_t PooledBlocks();
};
