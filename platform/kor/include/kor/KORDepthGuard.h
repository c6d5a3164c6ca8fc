#pragma once
// Raises a nesting counter for the guard's lifetime, so that every way out of the scope (an early
// return included) lowers it again. For the re-entrancy counters of dispatch loops and of
// changes an object makes to itself.
template <class Counter>
class KORDepthGuard {
 public:
  explicit KORDepthGuard(Counter& ioDepth) : _depth(ioDepth) { ++_depth; }
  ~KORDepthGuard() { --_depth; }
  KORDepthGuard(const KORDepthGuard&) = delete;
  KORDepthGuard& operator=(const KORDepthGuard&) = delete;

 private:
  Counter& _depth;
};
