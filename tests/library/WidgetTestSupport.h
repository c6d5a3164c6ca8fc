#pragma once
// The disposal of a widget the way the toolkit disposes of it, for every widget test of the library.
#include "kor/KORDelayedDestruction.h"
#include "kor/KORVidWidget.h"

struct DestroyWidget {
  void operator()(KORVidWidget* iWidget) const {
    iWidget->RequestDelayedDestruction();
    KORDelayedDestruction::Perform();
  }
};
