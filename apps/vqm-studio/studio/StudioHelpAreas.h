#pragma once
// What the studio's main areas say of themselves: their What's This text and, for a screen
// reader, their accessible name and description. Areas made later (a viewer's page) are
// described as they are first polished.
#include <QObject>

class StudioHelpAreas : public QObject {
  Q_OBJECT
 public:
  explicit StudioHelpAreas(QObject* iParent);

  bool eventFilter(QObject* iWatched, QEvent* iEvent) override;

 private:
  void Describe(QWidget* iWidget) const;
};
