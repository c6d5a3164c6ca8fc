// Editor saves and imports in several processes on one repository file, and saving processes
// killed at any point: every preset a process was told is stored is in the file, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "kor/KORVidCtlButtonIcon.h"
#include "kor/KORVidCtlLineEditor.h"
#include "kor/KORVidCtlSpinBox.h"
#include "support/TestScratchPath.h"
#include "visquality/VisQualityPresetFile.h"
#include "visquality/VisQualityPresetImporter.h"
#include "visquality/VisQualityRepositoryTransaction.h"

using VQ = VisQuality;

namespace {

struct Process {
  pid_t pid = -1;
  int acks = -1;  // read end of the pipe on which it names each preset it was told is stored
};

// Starts iBody in a child process that writes its acknowledgements to the pipe it is given and
// first waits until the gate pipe is closed (when there is one).
template <class Body>
Process Start(const int* iGate, Body iBody) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    char unused;
    if (iGate) {
      close(iGate[1]);
      if (read(iGate[0], &unused, 1) < 0) _exit(90);
    }
    _exit(iBody(ends[1]));
  }
  close(ends[1]);
  return {pid, ends[0]};
}

bool Acknowledge(int iAcks, const std::string& iName) {
  const std::string line = iName + "\n";
  return write(iAcks, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

std::vector<std::string> ReadAcks(const Process& iChild) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(iChild.acks, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(iChild.acks);
  std::vector<std::string> names;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    names.push_back(text.substr(start, end - start));
  return names;
}

int Wait(const Process& iChild) {
  int status = 0;
  waitpid(iChild.pid, &status, 0);
  return status;
}

struct Slot {
  VQ::PresetID id;
  std::string name;
  VisQualityData values;
};

// The saved presets of the rasterizer family that the file lists.
std::vector<Slot> ListedSlots() {
  std::vector<Slot> slots;
  for (int id = VQ::VQMPreset1; id <= VQ::VQMPreset10; ++id) {
    const auto slot = static_cast<VQ::PresetID>(id);
    if (VisQualityRepository::GetIsVQMPresetActive(slot, VQ::StaticMode))
      slots.push_back({slot, VisQualityRepository::GetPresetName(slot, VQ::StaticMode).str(),
                       VisQualityRepository::GetPresetData(slot, VQ::StaticMode)});
  }
  return slots;
}

class EditorSharedFile : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    _path = TestScratchPath(std::string("shared-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                            ".sqlite");
    RemoveFiles();
    _frame = MakeFrame(VQ::StaticMode);
  }
  void TearDown() override {
    VisQualityRepository::Open(":memory:");
    RemoveFiles();
    EditorTest::TearDown();
  }
  void RemoveFiles() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path + suffix);
  }

  // As the user does: one edit, the save button, the name, OK. True once the frame lists the
  // preset, which it does only after the commit.
  bool SaveAs(const std::string& iName) const {
    auto* spin = Child<KORVidCtlSpinBox>(Param(Group(_frame, "LightingGr"), "SSAOMaxBlurLevel"), "IntSpinBox");
    if (!spin || !spin->UserSpin(spin->GetValue() == 4 ? 3 : 4)) return false;
    if (!Child<KORVidCtlButtonIcon>(_frame, "SavePreset")->UserClick()) return false;
    KORVidFraDialog* dialog = OpenDialog("SavePresetDialog");
    if (!dialog || !DialogChild<KORVidCtlLineEditor>(dialog, "NameEditor")->UserType(iName) ||
        !dialog->UserPressButton(KORVidFraDialog::AcceptButton))
      return false;
    KORDelayedDestruction::Perform();
    return VisVQMResources::PresetList.Locate(iName) != 0;
  }

  // Two saved presets of the rasterizer family with the editor's values of Default.
  static VisQualityPresetFile ImportFile(const std::string& iStem) {
    VisQualityPresetFile file;
    for (const char* suffix : {"a", "b"})
      file.presets.push_back({VisQualityPresetFile::SavedPreset, iStem + suffix, VQ::Invalid,
                              VisQualityRepository::GetPresetData(VQ::Default, VQ::StaticMode)});
    return file;
  }

  std::string _path;
  VisNewQualityEditorFrame* _frame = nullptr;
};

}  // namespace

// Two savers whose lists were built before the others wrote, and two importers, released at
// once in every round: each preset acknowledged is in the file, under its own slot.
TEST_F(EditorSharedFile, FourProcessesSavingAndImportingAtOnceLoseNoPreset) {
  constexpr int kRounds = 25;
  constexpr int kProcesses = 4;
  int acknowledged = 0, lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<Process> children;
    for (int p = 0; p < kProcesses; ++p) {
      const std::string stem = "r" + std::to_string(round) + "p" + std::to_string(p);
      children.push_back(Start(gate, [&, p, stem](int iAcks) {
        if (!VisQualityRepository::Open(_path)) return 1;
        if (p < 2) return SaveAs(stem) && Acknowledge(iAcks, stem) ? 0 : 2;
        VisQualityPresetImporter::Result result;
        std::string error;
        if (!VisQualityPresetImporter::Import(ImportFile(stem), {}, result, error)) return 3;
        for (const VisQualityPresetImporter::Placement& placement : result.presets)
          if (!Acknowledge(iAcks, placement.name.str())) return 4;
        return 0;
      }));
    }
    close(gate[0]);
    close(gate[1]);
    std::vector<std::string> acks;
    for (const Process& child : children) {
      for (const std::string& name : ReadAcks(child)) acks.push_back(name);
      const int status = Wait(child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": " << status;
    }
    ASSERT_TRUE(VisQualityRepository::Open(_path));
    std::set<std::string> stored;
    for (const Slot& slot : ListedSlots()) stored.insert(slot.name);
    for (const std::string& name : acks) {
      ++acknowledged;
      if (stored.count(name) == 0) ++lost;
    }
    EXPECT_EQ(stored.size(), acks.size()) << "round " << round;
    // The next round starts on free slots again.
    VisQualityRepositoryTransaction transaction;
    for (int id = VQ::VQMPreset1; id <= VQ::VQMPreset10; ++id)
      VisQualityRepository::SetIsVQMPresetActive(static_cast<VQ::PresetID>(id), false, VQ::StaticMode);
    ASSERT_TRUE(transaction.Commit());
    VisQualityRepository::Open(":memory:");
  }
  EXPECT_EQ(acknowledged, kRounds * 6);
  EXPECT_EQ(lost, 0);
  RecordProperty("acknowledged", acknowledged);
  RecordProperty("lost", lost);
}

// A process saving presets one after the other is killed at a random point of its work, each
// time on a new file: a preset the file lists has its name and its values. VQM_SAVE_KILLS sets
// the number of kills (100 unless told).
TEST_F(EditorSharedFile, AKilledSaveLeavesTheWholePresetOrNothing) {
  const char* told = std::getenv("VQM_SAVE_KILLS");
  const int kills = told ? std::atoi(told) : 100;
  const auto saveTen = [this](int iAcks) {
    if (!VisQualityRepository::Open(_path)) return 1;
    for (int i = 0; i < 10; ++i)
      if (!SaveAs("save" + std::to_string(i)) || !Acknowledge(iAcks, "save" + std::to_string(i))) return 2;
    return 0;
  };
  // How long a process takes for its ten saves here: the kills fall in its first two thirds, so
  // that a machine busier at the start than later still kills most processes mid-save.
  const auto begin = std::chrono::steady_clock::now();
  const Process whole = Start(nullptr, saveTen);
  EXPECT_EQ(ReadAcks(whole).size(), 10u);
  ASSERT_EQ(Wait(whole), 0);
  const auto window = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);

  std::mt19937 random(20270102);
  std::uniform_int_distribution<long> delayUs(0, window.count() * 2 / 3);
  int killed = 0, halfSaved = 0, acknowledged = 0, missing = 0;
  for (int attempt = 0; killed < kills && attempt < 5 * kills; ++attempt) {
    RemoveFiles();
    const Process saver = Start(nullptr, saveTen);
    usleep(static_cast<useconds_t>(delayUs(random)));
    kill(saver.pid, SIGKILL);
    const std::vector<std::string> acks = ReadAcks(saver);
    if (WIFSIGNALED(Wait(saver))) ++killed;
    ASSERT_TRUE(VisQualityRepository::Open(_path)) << "attempt " << attempt;
    std::set<std::string> stored;
    for (const Slot& slot : ListedSlots()) {
      stored.insert(slot.name);
      if (slot.name.empty() || Value(slot.values, "SSAOMaxBlurLevel") == "<absent>") ++halfSaved;
    }
    for (const std::string& name : acks) missing += stored.count(name) == 0 ? 1 : 0;
    acknowledged += static_cast<int>(acks.size());
    VisQualityRepository::Open(":memory:");
  }
  EXPECT_EQ(killed, kills);
  EXPECT_EQ(halfSaved, 0);
  EXPECT_EQ(missing, 0);
  RecordProperty("killed", killed);
  RecordProperty("half_saved", halfSaved);
  RecordProperty("acknowledged", acknowledged);
}
