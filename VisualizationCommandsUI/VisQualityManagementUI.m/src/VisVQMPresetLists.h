#pragma once
// Tells every controller and editor of the process that an editor saved or deleted a custom
// preset, so that each refills its combos from the module-wide preset name lists: a combo left
// with its old entries would map them by name to other presets of the edited list. Presets
// saved, renamed or deleted by other means reach the lists at the next start only.
#include "kor/KOREventPublisher.h"

class VisVQMPresetLists : public KOREventPublisher {
  KOR_DECLARE_METACLASS(VisVQMPresetLists)
 public:
  static const char* const LISTS_MODIFIED;

  // The one publisher of the process; it lives as long as the process.
  static VisVQMPresetLists* Get();
  // Sent once the saving or deleting editor has updated the lists and its own combos.
  static void AnnounceChange();

 private:
  VisVQMPresetLists() = default;
};
