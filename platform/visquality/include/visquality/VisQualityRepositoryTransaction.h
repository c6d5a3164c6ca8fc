#pragma once
// Groups repository setters into one transaction: Commit keeps all of them, a failed setter
// inside or leaving the scope without Commit keeps none. Transactions nest; the outermost
// decides.
class VisQualityRepositoryTransaction {
 public:
  VisQualityRepositoryTransaction();
  ~VisQualityRepositoryTransaction();
  VisQualityRepositoryTransaction(const VisQualityRepositoryTransaction&) = delete;
  VisQualityRepositoryTransaction& operator=(const VisQualityRepositoryTransaction&) = delete;

  // False when a setter inside failed or the commit did; the old state then remains.
  bool Commit();

 private:
  bool _ended = false;
};
