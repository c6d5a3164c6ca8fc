#pragma once
// Groups repository setters into one transaction: Commit keeps all of them, a failed setter
// inside or leaving the scope without Commit keeps none. Transactions nest; the outermost
// decides.
#include <string>

class VisQualityRepositoryTransaction {
 public:
  // Session settings: a failure is reported by the repository. A kept preset (an import, a saved
  // preset) must reach the file: it is refused on a session kept in memory, and the repository
  // reports none of its failures, so that its owner tells the user once, with GetProblem.
  enum Kind { SessionSettings, KeptPreset };

  explicit VisQualityRepositoryTransaction(Kind iKind = SessionSettings);
  ~VisQualityRepositoryTransaction();
  VisQualityRepositoryTransaction(const VisQualityRepositoryTransaction&) = delete;
  VisQualityRepositoryTransaction& operator=(const VisQualityRepositoryTransaction&) = delete;

  // False when a setter inside failed or the commit did; the old state then remains.
  bool Commit();
  // After a failed Commit: why nothing was stored.
  std::string GetProblem() const;

 private:
  bool _ended = false;
};
