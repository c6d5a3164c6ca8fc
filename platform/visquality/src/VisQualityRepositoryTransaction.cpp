/*
 * Opens a repository batch when constructed and ends it through Commit or, failing that, in the
 * destructor.
 */
#include "visquality/VisQualityRepositoryTransaction.h"

#include "visquality/VisQualityRepository.h"

VisQualityRepositoryTransaction::VisQualityRepositoryTransaction(Kind iKind) {
  VisQualityRepository::BeginBatch(iKind == KeptPreset);
}

VisQualityRepositoryTransaction::~VisQualityRepositoryTransaction() {
  if (!_ended) VisQualityRepository::EndBatch(false);
}

bool VisQualityRepositoryTransaction::Commit() {
  if (_ended) return false;
  // Set before EndBatch, so a failed commit is not ended again.
  _ended = true;
  return VisQualityRepository::EndBatch(true);
}

std::string VisQualityRepositoryTransaction::GetProblem() const { return VisQualityRepository::GetBatchProblem(); }
