#include "VisVQMPresetLists.h"

KOR_DEFINE_METACLASS(VisVQMPresetLists, KOREventPublisher, "VisualizationCommandsUI")

const char* const VisVQMPresetLists::LISTS_MODIFIED = "PRESET_LISTS_MODIFIED";

VisVQMPresetLists* VisVQMPresetLists::Get() {
  // Never released: widgets alive at the process's end still end their subscriptions on it.
  static VisVQMPresetLists* const publisher = new VisVQMPresetLists();
  return publisher;
}

void VisVQMPresetLists::AnnounceChange() { Get()->SendNotification(LISTS_MODIFIED); }
