#pragma once
// KORVidCtlSpinBox and KORVidCtlDoubleSpinBox: a spin box showing the toolkit's value as it is
// (its range widened to hold a value outside the toolkit's range, so that nothing is clamped for
// showing). A typed value is handed over when the person commits it (Enter, leaving the box):
// UserSpin; until then the toolkit's changes wait, so an edit is never overwritten while being
// typed; the end of an edit shows the toolkit's value, whatever it ended with. The arrows are
// UserStep.
#include <QLocale>
#include <algorithm>
#include <type_traits>

#include "KORQtDoubleSpinBox.h"
#include "KORQtSpinBox.h"
#include "KORQtView.h"
#include "kor/KORVidCtlDoubleSpinBox.h"
#include "kor/KORVidCtlSpinBox.h"

template <class Box, class QtBox>
class KORQtNumberBoxView : public KORQtView {
 public:
  using KORQtView::KORQtView;

 protected:
  QWidget* MakeWidget() override {
    auto* box = new QtBox;
    // The value's text form is the catalogue's ('.' as the decimal mark, no grouping) whatever
    // the locale: a German "0,5" would be read back as another value. A locale that writes
    // numbers as the C one does stays (a locale set is a re-formatting of the box and its editor).
    if (!WritesNumbersAsC(box->locale())) box->setLocale(QLocale::c());
    box->setKeyboardTracking(false);
    box->setAccelerated(false);
    QObject::connect(box, &QtBox::valueChanged, this,
                     [this](auto iValue) { Act([&] { Number()->UserSpin(iValue); }); });
    QObject::connect(box, &QtBox::stepRequested, this,
                     [this](int iSteps) { Act([&] { Number()->UserStep(iSteps); }); });
    // An edit ended without a new value (given up, or the value the box held) shows what the
    // toolkit took meanwhile.
    QObject::connect(box, &QtBox::editingFinished, this, [this] { Refresh("Value"); });
    return box;
  }

  void Apply(const char* iName) override {
    auto* box = static_cast<QtBox*>(Widget());
    Box* toolkit = Number();
    // Each setter only for a change: each one formats the box's text again.
    if constexpr (std::is_same_v<Box, KORVidCtlDoubleSpinBox>) {
      if (Wants(iName, "Decimals") && box->decimals() != toolkit->GetDecimals())
        box->setDecimals(toolkit->GetDecimals());
    }
    const bool shown =
        Wants(iName, "Value") || Wants(iName, "Minimum") || Wants(iName, "Maximum") || Wants(iName, "Decimals");
    // An edit being typed stays as it is: the commit that ends it shows the toolkit's state.
    if (!shown || box->IsTyping()) return;
    const auto value = toolkit->GetValue();
    const auto minimum = std::min(toolkit->GetMinimum(), value);
    const auto maximum = std::max(toolkit->GetMaximum(), value);
    if (box->minimum() != minimum || box->maximum() != maximum) box->setRange(minimum, maximum);
    if (box->value() != value || !box->ShowsValue()) box->setValue(value);
  }

 private:
  Box* Number() const { return static_cast<Box*>(Toolkit()); }
  static bool WritesNumbersAsC(const QLocale& iLocale) {
    const QLocale c = QLocale::c();
    return iLocale.decimalPoint() == c.decimalPoint() && iLocale.groupSeparator() == c.groupSeparator() &&
           iLocale.negativeSign() == c.negativeSign() && iLocale.positiveSign() == c.positiveSign() &&
           iLocale.zeroDigit() == c.zeroDigit() && iLocale.exponential() == c.exponential();
  }
};

using KORQtSpinBoxView = KORQtNumberBoxView<KORVidCtlSpinBox, KORQtSpinBox>;
using KORQtDoubleSpinBoxView = KORQtNumberBoxView<KORVidCtlDoubleSpinBox, KORQtDoubleSpinBox>;
