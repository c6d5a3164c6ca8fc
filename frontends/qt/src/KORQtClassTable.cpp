/*
 * Picks the Qt view for a toolkit widget by comparing class names along its meta-class chain.
 * MakeView calls the factory of the entry that Find returns; without one it tells the mirror and
 * falls back to KORQtUnknownView. The view comes back bare: the caller still has to parent,
 * register and create it, as KORQtMirror::Build does.
 */
#include "KORQtClassTable.h"

#include <cstring>

#include "KORQtBoxView.h"
#include "KORQtButtonView.h"
#include "KORQtCheckBoxView.h"
#include "KORQtComboView.h"
#include "KORQtDialogView.h"
#include "KORQtGridView.h"
#include "KORQtLabelView.h"
#include "KORQtLineEditorView.h"
#include "KORQtMirror.h"
#include "KORQtNumberBoxView.h"
#include "KORQtScrollAreaView.h"
#include "KORQtSliderView.h"
#include "KORQtStackView.h"
#include "KORQtTabView.h"
#include "KORQtUnknownView.h"
#include "KORQtWindowView.h"

namespace {
// Serves the views whose constructor takes just the widget and the mirror; KORQtButtonView wants a
// third argument, hence the two functions after it.
template <class View>
KORQtView* Make(KORVidWidget* iWidget, KORQtMirror& iMirror) {
  return new View(iWidget, iMirror);
}
KORQtView* MakePushButton(KORVidWidget* iWidget, KORQtMirror& iMirror) {
  return new KORQtButtonView(iWidget, iMirror, false);
}
KORQtView* MakeIconButton(KORVidWidget* iWidget, KORQtMirror& iMirror) {
  return new KORQtButtonView(iWidget, iMirror, true);
}
}  // namespace

const std::vector<KORQtClassTable::Entry>& KORQtClassTable::Entries() {
  // Filled once, on first use, and constant from then on, so the entry pointers handed out by Find
  // stay valid.
  static const std::vector<Entry> entries = {
      {"KORVidCtlSimpleCombo", "QComboBox (with a display text over the selection)", &Make<KORQtComboView>},
      {"KORVidCtlCheckBox", "QCheckBox", &Make<KORQtCheckBoxView>},
      {"KORVidCtlSlider", "QSlider, horizontal", &Make<KORQtSliderView>},
      {"KORVidCtlSpinBox", "QSpinBox", &Make<KORQtSpinBoxView>},
      {"KORVidCtlDoubleSpinBox", "QDoubleSpinBox", &Make<KORQtDoubleSpinBoxView>},
      {"KORVidCtlLineEditor", "QLineEdit", &Make<KORQtLineEditorView>},
      {"KORVidCtlButtonIcon", "QToolButton showing the icon", &MakeIconButton},
      {"KORVidCtlButton", "QPushButton, checkable in check mode 1", &MakePushButton},
      {"KORVidGPLabel", "QLabel", &Make<KORQtLabelView>},
      {"KORVidCtlTab", "QTabWidget, a page per child", &Make<KORQtTabView>},
      {"KORVidCtlScrollableArea", "QScrollArea", &Make<KORQtScrollAreaView>},
      {"KORVidLayStack", "QBoxLayout along the orientation", &Make<KORQtStackView>},
      {"KORVidLayGrid", "QGridLayout", &Make<KORQtGridView>},
      {"KORVidLayCollection", "QVBoxLayout", &Make<KORQtBoxView>},
      {"KORVidCtlTweakerint", "QWidget holding the page (QVBoxLayout)", &Make<KORQtBoxView>},
      {"KORVidCtl", "QWidget holding the template (QVBoxLayout)", &Make<KORQtBoxView>},
      {"KORVidFraDialog", "QDialog, window-modal, with a QDialogButtonBox", &Make<KORQtDialogView>},
      {"KORVidFraPanel", "QWidget, Qt::Tool window", &Make<KORQtWindowView>},
      {"KORVidFraWindow", "QWidget, Qt::Window", &Make<KORQtWindowView>},
  };
  return entries;
}

const KORQtClassTable::Entry* KORQtClassTable::Find(const KORVidWidget* iWidget) {
  // Classes are the outer loop and the table the inner one, so the nearest class wins whatever the
  // order of the entries. A class without an entry whose base is KORVidCtlButton gets the push
  // button, even if KORVidCtl comes further up its chain.
  for (const KORMetaClass* meta = iWidget->GetMetaObject(); meta; meta = meta->GetBase())
    for (const Entry& entry : Entries())
      if (std::strcmp(entry.className, meta->GetName()) == 0) return &entry;
  return nullptr;
}

KORQtView* KORQtClassTable::MakeView(KORVidWidget* iWidget, KORQtMirror& iMirror) {
  if (const Entry* entry = Find(iWidget)) return entry->make(iWidget, iMirror);
  iMirror.NoteUnknownClass(iWidget->IsA());
  return new KORQtUnknownView(iWidget, iMirror);
}
