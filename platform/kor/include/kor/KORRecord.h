#pragma once
// The interaction recorder. A capture writes the software record levels and each user action
// to a record file, in the command-line host's script language ("level NAME VALUE", then one
// user-action line per action, e.g. "select panel:V1/StaticCombo 2"). A replay loads the
// levels at once (so they can be read at any point) and hands the action lines to the host,
// which drives the same user-action entry points.
//
// Capture and replay are exclusive. Writing a level again with the same value adds nothing.
//
// A capture lands whole or not at all (KOROutputFile): the record takes its place when the
// capture stops, ending with kEndLine. A write that fails (a full disk) is reported once and
// ends the writing; the record is then not put in place. A replay refuses a captured record
// that lacks its end line, so a record cut short never replays as if it were whole.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kor/KOROutputFile.h"
#include "kor/KORTextLines.h"

class KORVidWidget;

class KORRecord {
 public:
  // Null when no capture or replay runs in this process.
  static KORRecord* GetMain();
  // Records and scripts are one format, read within the same caps.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
  static constexpr std::size_t kMaxLineBytes = 64 * 1024;
  // Records captured before the end line existed start with the bare "# interaction record" and
  // replay as they always did; only a record with this heading is known to be closed by kEndLine.
  static constexpr const char kHeadLine[] = "# interaction record, closed by its end line";
  static constexpr const char kEndLine[] = "# end of interaction record";

  // Starts the process's recorder; false, with oError, when one already runs or the file
  // cannot be used.
  static bool StartCapture(const std::string& iFile, std::string* oError = nullptr);
  static bool StartReplay(const std::string& iFile, std::string* oError = nullptr);
  // Stops the recorder, putting a capture's record in place; false, with oError, when the
  // record could not be written whole (it is then not there).
  static bool StopMain(std::string* oError = nullptr);

  bool IsCapture() const { return _capture; }
  bool IsReplay() const { return !_capture; }
  // Leaves iLevel untouched when the record has no such level.
  bool GetSoftwareRecordLevel(const char* iName, int& iLevel) const;
  void SetSoftwareRecordLevel(const char* iName, int iLevel);

  // Hosts name widgets by path (panel:V1/StaticCombo); without a namer nothing is captured.
  using PathNamer = std::function<std::string(const KORVidWidget*)>;
  static void SetPathNamer(PathNamer iNamer);
  // Called by every accepted user action; writes one line while capturing.
  static void NoteUserAction(const KORVidWidget* iWidget, const char* iVerb, const std::string& iArgument);
  // A host's own command (creating a viewer, opening a panel) that a replay must repeat.
  static void NoteHostCommand(const std::string& iLine);

  // Capture: why the record can no longer be written; empty while it can.
  const std::string& GetFault() const { return _fault; }

  // Replay: the recorded action lines one by one (levels excluded), with their line numbers;
  // false past the last.
  struct Line {
    int number = 0;
    std::string text;
  };
  bool NextReplayLine(Line& oLine);

  // A word as the script language writes it: quoted (with \" and \\) when it holds blanks,
  // '#', quotes or backslashes, or is empty.
  static std::string QuoteWord(const std::string& iWord);

  ~KORRecord();

 private:
  explicit KORRecord(bool iCapture) : _capture(iCapture) {}
  void WriteLine(const std::string& iLine);

  bool _capture;
  std::map<std::string, int> _levels;
  KOROutputFile _out;
  std::string _fault;
  // Replay: the record's text, walked once for the levels and once for the actions.
  std::string _text;
  std::unique_ptr<KORTextLines> _lines;
};
