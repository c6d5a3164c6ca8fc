#pragma once
// A child's place in a stack: attachment 1 lets it take the room left over along the stack,
// 0 keeps it to the length it asks for.
#include "kor/KORVidLayConstraints.h"

class KORVidLayStackConstraints : public KORVidLayConstraints {
 public:
  explicit KORVidLayStackConstraints(int iAttachment = 0) : _attachment(iAttachment) {}

  void SetAttachment(int iAttachment) { _attachment = iAttachment; }
  int GetAttachment() const { return _attachment; }

  std::unique_ptr<KORVidLayConstraints> Clone() const override;

 private:
  int _attachment;
};
