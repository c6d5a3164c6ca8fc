#pragma once
// A combo box that can show a text of its own over its selection (a "Modified" preset shows as
// such while the selection, and so the bound index, stays where it is).
#include <QComboBox>

class KORQtComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;

  void SetDisplayText(const QString& iText);
  // What the closed combo shows.
  QString ShownText() const { return _displayText.isEmpty() ? currentText() : _displayText; }
  // Wide enough for the text of its own too ("Same as still view" over a combo with no entries).
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* iEvent) override;

 private:
  QSize WithDisplayText(QSize iHint) const;

  QString _displayText;
};
