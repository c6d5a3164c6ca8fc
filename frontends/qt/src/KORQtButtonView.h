#pragma once
// KORVidCtlButton and KORVidCtlButtonIcon: a push button, checkable in check mode 1, or a tool
// button showing its icon (its text, else its name, when the image is not on the resource path).
// A button with neither text nor image shows the style's expander arrow in check mode 1, its
// warning sign otherwise. A person's click is UserClick. Push buttons never take Enter: in a
// dialog Enter is the dialog's.
#include <QAbstractButton>

#include "KORQtView.h"

class KORQtButtonView : public KORQtView {
  Q_OBJECT
 public:
  KORQtButtonView(KORVidWidget* iToolkit, KORQtMirror& iMirror, bool iIconButton)
      : KORQtView(iToolkit, iMirror), _iconButton(iIconButton) {}

 protected:
  QWidget* MakeWidget() override;
  void Apply(const char* iName) override;

 private:
  void ShowFace(QAbstractButton* iButton) const;

  bool _iconButton;
};
