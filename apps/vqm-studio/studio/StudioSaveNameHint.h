#pragma once
// The name the library's save dialog gives a preset saved with an empty name field, shown there
// as the field's placeholder (the toolkit's field itself stays empty).
#include <QString>

class KORVidWidget;

class StudioSaveNameHint {
 public:
  // The placeholder of a rendered line editor: the name an empty field saves under for the save
  // dialog's name field, nothing for any other.
  static QString For(const KORVidWidget& iLineEditor);
};
