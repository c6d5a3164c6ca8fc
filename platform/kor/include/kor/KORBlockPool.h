#pragma once
// Blocks of one size for small objects made by the hundred with every panel (weak blocks, event
// handlers), carved from chunks that live as long as the process; freed blocks are reused first.
// No lock: the toolkit runs on one thread (its reference counts are plain ints).
#include <cstddef>
#include <memory>
#include <vector>

class KORBlockPool {
 public:
  // Blocks are aligned to iAlignment (a power of two, at most that of std::max_align_t).
  explicit KORBlockPool(std::size_t iBlockSize, std::size_t iAlignment = alignof(std::max_align_t));
  KORBlockPool(const KORBlockPool&) = delete;
  KORBlockPool& operator=(const KORBlockPool&) = delete;

  std::size_t GetBlockSize() const { return _blockSize; }
  void* Take();
  void Give(void* iBlock);

  // Over every pool of the process, for memory accounting: the bytes of the blocks taken and not
  // given back, and the bytes of the chunks carved so far (heap the pools hold whether used or not).
  static std::size_t GetBytesInUse();
  static std::size_t GetBytesReserved();
  // Blocks handed out since the process started.
  static std::size_t GetBlocksTaken();

 private:
  static constexpr std::size_t kBlocksPerChunk = 256;
  void Grow();
  // Onto the free list, without counting it as given back.
  void Free(void* iBlock);

  std::size_t _blockSize;
  void* _free = nullptr;
  std::vector<std::unique_ptr<std::max_align_t[]>> _chunks;
};
