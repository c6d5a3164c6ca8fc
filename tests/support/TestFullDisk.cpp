/*
 * Puts a layer over SQLite's default file system that makes writes fail as on a full disk while a
 * flag is set. The constructor registers the layer as the new default, so connections opened later
 * without naming a file system go through it. Open() places the base file's handle behind the
 * layer's own, and the methods forward to that handle; only Write() looks at the flag. Fill() and
 * Free() switch the flag for the whole process, so files already open through the layer are
 * affected at once.
 */
#include "support/TestFullDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>

namespace {

// Atomic, because a thread may be writing to a database while another one switches the flag.
std::atomic<bool> g_full{false};
sqlite3_vfs* g_base = nullptr;

// Each file of the layer holds the base file's handle right after its own methods.
struct LayerFile {
  // Must stay the first member: SQLite knows only sqlite3_file pointers, and Layer() casts them
  // straight back.
  sqlite3_file file;
  // The base handle has no member of its own, as its size is known only at run time; it begins
  // where this struct ends.
  sqlite3_file* Base() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

LayerFile* Layer(sqlite3_file* iFile) { return reinterpret_cast<LayerFile*>(iFile); }

int Close(sqlite3_file* f) { return Layer(f)->Base()->pMethods->xClose(Layer(f)->Base()); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
  return Layer(f)->Base()->pMethods->xRead(Layer(f)->Base(), b, n, o);
}
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  // Refused before the base sees the call, so no part of the data is written. Reads, truncation
  // and locks still work, as they would on a full disk.
  if (g_full) return SQLITE_FULL;
  return Layer(f)->Base()->pMethods->xWrite(Layer(f)->Base(), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) { return Layer(f)->Base()->pMethods->xTruncate(Layer(f)->Base(), s); }
int Sync(sqlite3_file* f, int flags) { return Layer(f)->Base()->pMethods->xSync(Layer(f)->Base(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) { return Layer(f)->Base()->pMethods->xFileSize(Layer(f)->Base(), s); }
int Lock(sqlite3_file* f, int l) { return Layer(f)->Base()->pMethods->xLock(Layer(f)->Base(), l); }
int Unlock(sqlite3_file* f, int l) { return Layer(f)->Base()->pMethods->xUnlock(Layer(f)->Base(), l); }
int CheckReservedLock(sqlite3_file* f, int* r) {
  return Layer(f)->Base()->pMethods->xCheckReservedLock(Layer(f)->Base(), r);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Layer(f)->Base()->pMethods->xFileControl(Layer(f)->Base(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Layer(f)->Base()->pMethods->xSectorSize(Layer(f)->Base()); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Layer(f)->Base()->pMethods->xDeviceCharacteristics(Layer(f)->Base());
}
// The shared-memory index is reached through mapped memory and not through Write(), so the flag
// does not touch it.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
  return Layer(f)->Base()->pMethods->xShmMap(Layer(f)->Base(), page, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Layer(f)->Base()->pMethods->xShmLock(Layer(f)->Base(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Layer(f)->Base()->pMethods->xShmBarrier(Layer(f)->Base()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Layer(f)->Base()->pMethods->xShmUnmap(Layer(f)->Base(), deleteFlag);
}

// Version 2: the shared-memory index of a WAL journal, no memory-mapped reads.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

// The base is called with its own object, not with the layer passed in as the first argument.
int Open(sqlite3_vfs*, sqlite3_filename iName, sqlite3_file* iFile, int iFlags, int* oFlags) {
  LayerFile* layer = Layer(iFile);
  // SQLite closes a file after a failed open only if its methods are set, so they stay null until
  // the base has opened its own.
  layer->file.pMethods = nullptr;
  const int opened = g_base->xOpen(g_base, iName, layer->Base(), iFlags, oFlags);
  if (opened == SQLITE_OK && layer->Base()->pMethods) layer->file.pMethods = &kMethods;
  return opened;
}

sqlite3_vfs& Vfs() {
  static sqlite3_vfs vfs = [] {
    // Looked up before the layer is registered; afterwards the default would be the layer, and
    // Open() would call itself without end.
    g_base = sqlite3_vfs_find(nullptr);
    // The copy keeps the base's other functions, such as deleting files and telling the time, so
    // only opening is replaced.
    sqlite3_vfs layer = *g_base;
    layer.zName = "vqm-test-full-disk";
    // SQLite allocates this many bytes for each file, so it must cover both handles: 8 for the
    // layer and 120 for the base would make 128.
    layer.szOsFile = static_cast<int>(sizeof(LayerFile)) + g_base->szOsFile;
    layer.xOpen = Open;
    // The copied link belongs to the base's place in SQLite's list; registering sets the layer's
    // own.
    layer.pNext = nullptr;
    return layer;
  }();
  return vfs;
}

}  // namespace

// The 1 makes the layer the default. Registering it again for a later object is harmless, as Vfs()
// returns the same static object.
TestFullDisk::TestFullDisk() { sqlite3_vfs_register(&Vfs(), 1); }

// Only the flag is cleared. The layer stays registered and passes everything through, so files
// still open keep working and the next case does not start with a full disk.
TestFullDisk::~TestFullDisk() { Free(); }

void TestFullDisk::Fill() { g_full = true; }

void TestFullDisk::Free() { g_full = false; }
