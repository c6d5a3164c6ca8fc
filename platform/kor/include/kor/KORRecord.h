#pragma once
// The interaction recorder. A capture writes the software record levels and each user action
// to a record file, in the command-line host's script language ("level NAME VALUE", then one
// user-action line per action, e.g. "select panel:V1/StaticCombo 2"). A replay loads the
// levels at once (so they can be read at any point) and hands the action lines to the host,
// which drives the same user-action entry points.
//
// Capture and replay are exclusive. Writing a level again with the same value adds nothing.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class KORVidWidget;

class KORRecord {
 public:
  // Null when no capture or replay runs in this process.
  static KORRecord* GetMain();
  // Starts the process's recorder; false when one already runs or the file cannot be used.
  static bool StartCapture(const std::string& iFile);
  static bool StartReplay(const std::string& iFile, std::string* oError = nullptr);
  static void StopMain();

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

  // Replay: the recorded action lines (levels excluded), with their line numbers.
  struct Line {
    int number;
    std::string text;
  };
  const std::vector<Line>& GetReplayLines() const { return _replayLines; }

  // A word as the script language writes it: quoted (with \" and \\) when it holds blanks,
  // '#', quotes or backslashes, or is empty.
  static std::string QuoteWord(const std::string& iWord);

  ~KORRecord();

 private:
  explicit KORRecord(bool iCapture) : _capture(iCapture) {}
  void WriteLine(const std::string& iLine);

  bool _capture;
  std::string _file;
  std::map<std::string, int> _levels;
  std::vector<Line> _replayLines;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _out{nullptr, &std::fclose};
};
