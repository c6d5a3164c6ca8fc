#include "StudioStatusMessages.h"

#include <QStatusBar>
#include <QTimer>

StudioStatusMessages::StudioStatusMessages(QStatusBar* iBar, std::chrono::milliseconds iShownFor)
    : QObject(iBar), _bar(iBar), _shownFor(iShownFor) {}

void StudioStatusMessages::Tell(const QString& iText, Weight iWeight) {
  // Within one action the first words of a weight stand (the still view's apply, not the moving
  // view's that follows it), but each failure shows.
  const bool outweighed = iWeight < _actionWeight || (iWeight == _actionWeight && iWeight != Failure);
  if (iText.isEmpty() || (_inAction && outweighed)) return;
  _bar->showMessage(iText, iWeight == Failure ? 0 : static_cast<int>(_shownFor.count()));
  _actionWeight = iWeight;
  if (std::exchange(_inAction, true)) return;
  QTimer::singleShot(0, this, [this] { _inAction = false; });
}

QString StudioStatusMessages::Current() const { return _bar->currentMessage(); }
