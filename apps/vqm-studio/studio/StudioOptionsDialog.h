#pragma once
// The host's options dialog, holding the library's settings page (the toolkit's settings window
// of the session, shown through the renderer). OK asks the session to save the page, then to
// close it; Cancel, Escape and the close box only close it.
#include <QDialog>

#include "kor/KORBaseUnknown_WR.h"

class KORQtRenderer;
class KORVidWidget;
class QDialogButtonBox;

class StudioOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  StudioOptionsDialog(KORQtRenderer& iRenderer, KORVidWidget* iSettingsWindow, QWidget* iParent);
  ~StudioOptionsDialog() override;

  QDialogButtonBox* Buttons() const { return _buttons; }

 signals:
  void SaveRequested();
  void CloseRequested();

 protected:
  void reject() override;

 private:
  KORQtRenderer& _renderer;
  KORBaseUnknown_WR _page;
  QDialogButtonBox* _buttons;
};
