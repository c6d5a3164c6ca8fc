#pragma once
// What `get` and `expect` read on a widget: an introspection property of that name, else the
// toolkit state (Class, Name, Visible, Enabled, ChildCount).
#include <string>

#include "kor/KORSYPValue.h"

class KORVidWidget;

class VqmWidgetState {
 public:
  // Throws VqmCommandError when the widget has neither.
  static KORSYPValue Read(KORVidWidget* iWidget, const std::string& iName);
};
