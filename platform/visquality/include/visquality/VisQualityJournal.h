#pragma once
// The ordered record of every call that changes a viewer or the repository, one line each.
// Hosts print it (--trace) through the listener; tests read and clear it.
#include <functional>
#include <string>
#include <vector>

class VisQualityData;

class VisQualityJournal {
 public:
  using Listener = std::function<void(const std::string& iLine)>;

  static void Record(const std::string& iLine);
  // The line iHead + the value set's text + iTail; without a listener the text is written only
  // when the lines are read.
  static void Record(const std::string& iHead, const VisQualityData& iData, const std::string& iTail);
  // The lines since the last Clear, at most KeptLines of them: past that the oldest tenth goes.
  static const std::vector<std::string>& Lines();
  static size_t KeptLines();
  static void Clear();
  // Called with each line as it is recorded; an empty listener stops the calls.
  static void SetListener(Listener iListener);
  // A text in the form the command-line host reads back: quoted, with \" and \\ escaped.
  static std::string Quote(const std::string& iText);
};
