#pragma once
// The viewer's drawing support: its own view-mode bits (4 is outline) and its letter.
#include "visquality/l_KORSupport.h"

class KORSupport {
 public:
  static constexpr int OutlineViewMode = 4;

  int GetViewMode() const { return _viewMode; }
  // The bits of iMode that are set in the support's view mode.
  int ViewMode(int iMode) const { return _viewMode & iMode; }
  void SetViewMode(int iViewMode) { _viewMode = iViewMode; }
  l_KORSupport* GetLetter() { return &_letter; }
  const l_KORSupport* GetLetter() const { return &_letter; }

 private:
  int _viewMode = 0;
  l_KORSupport _letter;
};
