/*
 * Reads a named value from a widget, asking its introspectable properties first and then a few
 * built-in states; a name known to neither is a command error.
 */
#include "VqmWidgetState.h"

#include "VqmCommandError.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORVidWidget.h"

KORSYPValue VqmWidgetState::Read(KORVidWidget* iWidget, const std::string& iName) {
  if (KORSYPIntrospectableAdapter* adapter = iWidget->GetIntrospectableAdapter()) {
    KORSYPValue value;
    if (adapter->GetProperty(iName, value)) return value;
  }
  // Reached when there is no adapter or it does not give the property, so a property called "Name"
  // or "Visible" hides the state of that name.
  if (iName == "Class") return KORSYPValue(KORUnicodeString(iWidget->IsA()));
  if (iName == "Name") return KORSYPValue(KORUnicodeString(iWidget->GetName()));
  if (iName == "Visible") return KORSYPValue(iWidget->GetVisibleFlag());
  if (iName == "Enabled") return KORSYPValue(iWidget->GetEnableFlag());
  if (iName == "ChildCount") return KORSYPValue(iWidget->GetChildCount());
  throw VqmCommandError(std::string(iWidget->IsA()) + " has no property or state '" + iName + "'");
}
