#pragma once
// A text picture of a widget tree, for scripts and tests. One widget a line, children after
// their parent in order (a control's template children are its children), each line indented
// by two spaces per depth:
//
//   <Class> "<name>" visible=<true|false> enabled=<true|false>[ value=<value>]
//
// with the widget's own flags and, when not empty, its GetDumpValue(). Each line ends with '\n'.
#include <string>

class KORVidWidget;

class KORVidTreeDump {
 public:
  // Empty for a null widget.
  static std::string Dump(const KORVidWidget* iRoot);

 private:
  static void DumpInto(const KORVidWidget* iWidget, int iDepth, std::string& ioText);
};
