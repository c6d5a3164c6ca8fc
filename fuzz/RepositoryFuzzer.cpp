// A repository file of arbitrary bytes: opened, read and written through the back-end. A file
// the back-end refuses must come out byte for byte as it went in.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kor/KORCapturingFailureSink.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityJournal.h"
#include "visquality/VisQualityRepository.h"
#include "visquality/VisQualityRepositoryTransaction.h"

namespace {
// In memory where the system offers it: every commit syncs the file.
std::string Folder() {
  // Worked out once per process. The process id in the name keeps fuzzers running side by side
  // from overwriting each other's file.
  static const std::string folder = [] {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path path = base / ("vqm-fuzz-repository-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

// A file that cannot be opened reads as empty text. Binary mode keeps the bytes exact for the
// comparison.
std::string Contents(const std::string& iPath) {
  std::ifstream file(iPath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The results are ignored, since the aim is to run the reads and one committed write over whatever
// the file held. It is called after a refused Open as well, to show that these writes do not reach
// the refused file.
void UseTheSession() {
  constexpr VisQuality::RenderMode kModes[] = {VisQuality::StaticMode, VisQuality::GIStaticMode};
  for (VisQuality::RenderMode mode : kModes) {
    VisQualityRepository::GetPresetData(VisQuality::User1, mode);
    VisQualityRepository::GetPresetName(VisQuality::User1, mode);
    VisQualityRepository::GetOverrideData(mode);
    VisQualityRepository::GetOverrideParameters(mode);
    VisQualityRepository::GetLastPreset(mode);
    VisQualityRepository::GetIsActive(VisQuality::User2, mode);
  }
  VisQualityRepositoryTransaction transaction;
  VisQualityRepository::SetPresetName(VisQuality::User1, "Fuzz", VisQuality::StaticMode);
  VisQualityRepository::SetLastPreset(VisQuality::Low, VisQuality::StaticMode);
  transaction.Commit();
}
}  // namespace

// The catalogue does not depend on the input, so it is loaded once before the first one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VisQualityBackEnd::LoadCatalog(VisQualityBackEnd::FindDefaultCatalogPath());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, size_t iSize) {
  const KORCapturingFailureSink quiet;
  const std::string path = Folder() + "/quality.sqlite";
  // SQLite keeps its write-ahead log and shared memory beside the database. Leftovers from the
  // previous input would be taken as belonging to this one and make a result impossible to repeat.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  {
    // The inner block closes the stream, so the bytes are written out before the file is read back
    // and opened.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(iData), static_cast<std::streamsize>(iSize));
  }
  const std::string before = Contents(path);
  const bool used = VisQualityRepository::Open(path);
  UseTheSession();
  // Moves the repository off the file before the comparison and before the next input deletes it.
  VisQualityRepository::Open(":memory:");
  VisQualityJournal::Clear();
  // Only a refused file is compared, because an accepted one may rightly change through the
  // committed write.
  if (!used && Contents(path) != before) __builtin_trap();
  return 0;
}
