#include "kor/KORBaseUnknown_WR.h"

#include <memory>
#include <new>
#include <vector>

namespace {
// Blocks carved from chunks that live as long as the process, freed ones reused first. No lock:
// the toolkit runs on one thread (its reference counts are plain ints).
class WeakBlockPool {
 public:
  void* Take() {
    if (!_free) Grow();
    Slot* slot = _free;
    _free = slot->next;
    return slot;
  }
  void Give(void* iBlock) {
    auto* slot = static_cast<Slot*>(iBlock);
    slot->next = _free;
    _free = slot;
  }

 private:
  union Slot {
    Slot* next;
    alignas(KORWeakBlock) unsigned char storage[sizeof(KORWeakBlock)];
  };
  static constexpr std::size_t kChunk = 256;
  void Grow() {
    _chunks.push_back(std::make_unique<Slot[]>(kChunk));
    Slot* chunk = _chunks.back().get();
    for (std::size_t i = 0; i < kChunk; ++i) Give(&chunk[i]);
  }
  Slot* _free = nullptr;
  std::vector<std::unique_ptr<Slot[]>> _chunks;
};

// Never destroyed: weak references held by static objects are let go after exit began.
WeakBlockPool& Pool() {
  static WeakBlockPool* pool = new WeakBlockPool;
  return *pool;
}
}  // namespace

// Only whole blocks are made: nothing derives from one.
void* KORWeakBlock::operator new(std::size_t) { return Pool().Take(); }

void KORWeakBlock::operator delete(void* iBlock) noexcept {
  if (iBlock) Pool().Give(iBlock);
}

KORBaseUnknown_WR::KORBaseUnknown_WR(KORBaseUnknown* object) {
  if (!object) return;
  _block = object->GetWeakBlock();
  ++_block->holders;
}

KORBaseUnknown_WR::KORBaseUnknown_WR(const KORBaseUnknown_WR& other) : _block(other._block) {
  if (_block) ++_block->holders;
}

KORBaseUnknown_WR& KORBaseUnknown_WR::operator=(const KORBaseUnknown_WR& other) {
  if (this == &other) return *this;
  if (other._block) ++other._block->holders;
  Reset();
  _block = other._block;
  return *this;
}

KORBaseUnknown_WR::~KORBaseUnknown_WR() { Reset(); }

void KORBaseUnknown_WR::Reset() {
  if (_block && --_block->holders == 0) delete _block;
  _block = nullptr;
}

KORBaseUnknown* KORBaseUnknown_WR::Lock() const {
  KORBaseUnknown* object = Peek();
  if (!object || object->GetRefCount() <= 0) return nullptr;
  object->AddRef();
  return object;
}
