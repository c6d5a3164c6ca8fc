/*
 * Writes a widget tree as indented text, one entry per widget, parents before their children and
 * siblings in child order. A null root gives empty text.
 */
#include "kor/KORVidTreeDump.h"

#include "kor/KORVidWidget.h"

namespace {
const char* TrueFalse(bool iFlag) { return iFlag ? "true" : "false"; }
}  // namespace

std::string KORVidTreeDump::Dump(const KORVidWidget* iRoot) {
  std::string text;
  if (iRoot) DumpInto(iRoot, 0, text);
  return text;
}

void KORVidTreeDump::DumpInto(const KORVidWidget* iWidget, int iDepth, std::string& ioText) {
  // Two spaces per level: a grandchild of the root, at depth 2, starts after four.
  ioText.append(static_cast<size_t>(iDepth) * 2, ' ');
  ioText += std::string(iWidget->IsA()) + " \"" + iWidget->GetName().str() +
            "\" visible=" + TrueFalse(iWidget->GetVisibleFlag()) + " enabled=" + TrueFalse(iWidget->GetEnableFlag());
  const KORUnicodeString value = iWidget->GetDumpValue();
  if (!value.IsEmpty()) ioText += " value=" + value.str();
  ioText += '\n';
  for (int i = 0; i < iWidget->GetChildCount(); ++i) DumpInto(iWidget->GetChild(i), iDepth + 1, ioText);
}
