#pragma once
// What is wrong with the names of the settings page's user presets, row by row: an empty name, a
// name another row has, the display name of a built-in preset. The page itself only marks
// names it finds twice; the options dialog refuses to save until none of these is left.
#include <QCoreApplication>
#include <QStringList>

class KORVidWidget;

class StudioPresetNameFaults {
  Q_DECLARE_TR_FUNCTIONS(StudioPresetNameFaults)

 public:
  // One line per fault, in row order ("Row 2: empty name"); rows count from 1.
  static QStringList Find(const QStringList& iNames, const QStringList& iBuiltInNames);
  // The display names of the back-end's built-in presets, rasterizer and ray-tracing ones.
  static QStringList BuiltInNames();
  // The names in the rows of a settings page, in order.
  static QStringList RowNames(KORVidWidget* iPage);
};
