/*
 * Offers a render mode, one of its parameters and an editor suited to that parameter, and enables
 * OK only for a value the catalog's type and range accept. Control runs down a chain: a new mode
 * refills the parameters, a new parameter swaps the value editor, and a new value is checked. Each
 * step ends by calling the next, so the OK button follows whichever box changed. The boxes show
 * readable words but carry identifiers as item data, which the accessors and catalog lookups use.
 */
#include "StudioOutsideChangeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "StudioQualityWords.h"
#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityValueText.h"

namespace {
QString ToQt(const KORUnicodeString& iText) { return QString::fromStdString(iText.str()); }
}  // namespace

StudioOutsideChangeDialog::StudioOutsideChangeDialog(QWidget* iParent)
    : QDialog(iParent),
      _mode(new QComboBox),
      _parameter(new QComboBox),
      _value(new QLineEdit),
      _choice(new QComboBox),
      _hint(new QLabel),
      _buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)) {
  setWindowTitle(tr("Change a parameter from outside"));
  // The identifier kept as each item's data is what FillParameters converts back into a mode, so
  // the shown words can change freely.
  for (VisQuality::RenderMode mode : {VisQuality::StaticMode, VisQuality::DynamicMode, VisQuality::VRMode,
                                      VisQuality::GIStaticMode, VisQuality::GIDynamicMode, VisQuality::GIBatchMode})
    _mode->addItem(StudioQualityWords::Mode(mode), ToQt(VisQuality::Convert(mode)));
  _value->setAccessibleName(tr("Value"));
  _choice->setAccessibleName(tr("Value"));
  _hint->setObjectName("ValueHint");
  _hint->setWordWrap(true);
  // Both editors and the hint share one form row; ShowValueEditor leaves one of the two editors
  // visible.
  auto* valueEditors = new QWidget;
  auto* valueLayout = new QVBoxLayout(valueEditors);
  valueLayout->setContentsMargins(0, 0, 0, 0);
  valueLayout->addWidget(_value);
  valueLayout->addWidget(_choice);
  valueLayout->addWidget(_hint);
  auto* layout = new QFormLayout(this);
  layout->addRow(tr("Render mode"), _mode);
  layout->addRow(tr("Parameter"), _parameter);
  layout->addRow(tr("Value"), valueEditors);
  layout->addRow(_buttons);
  connect(_mode, &QComboBox::currentIndexChanged, this, &StudioOutsideChangeDialog::FillParameters);
  connect(_parameter, &QComboBox::currentIndexChanged, this, &StudioOutsideChangeDialog::ShowValueEditor);
  connect(_value, &QLineEdit::textChanged, this, &StudioOutsideChangeDialog::Check);
  connect(_choice, &QComboBox::currentTextChanged, this, &StudioOutsideChangeDialog::Check);
  connect(_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The mode box was filled before its signal was connected, so the first mode's parameters have
  // to be filled by hand.
  FillParameters();
}

QString StudioOutsideChangeDialog::Mode() const { return _mode->currentData().toString(); }

QString StudioOutsideChangeDialog::Parameter() const { return _parameter->currentData().toString(); }

QString StudioOutsideChangeDialog::Value() const {
  // Visibility tells which editor is in use. isVisibleTo(this) is right even before the dialog is
  // shown, when isVisible() would be false for both editors.
  return _choice->isVisibleTo(this) ? _choice->currentText() : _value->text();
}

// Reads the button that Check sets, so the answer is the same one the user sees.
bool StudioOutsideChangeDialog::IsValueAccepted() const { return _buttons->button(QDialogButtonBox::Ok)->isEnabled(); }

// Null when the parameter box is empty or holds an unknown identifier; callers take that as
// nothing to edit or accept.
const VisQualityCatalog::Parameter* StudioOutsideChangeDialog::Chosen() const {
  return VisQualityBackEnd::GetCatalog().FindParameter(KORUnicodeString(Parameter().toStdString()));
}

void StudioOutsideChangeDialog::FillParameters() {
  // Clearing and refilling the box also fires its index signal, so ShowValueEditor can run midway
  // with no parameter chosen and must cope with that.
  _parameter->clear();
  VisQuality::RenderMode mode = VisQuality::NoMode;
  if (VisQuality::Convert(KORUnicodeString(Mode().toStdString()), mode)) {
    const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
    const KORListValKORUnicodeString& names = catalog.GetParamList(mode);
    // The toolkit's lists count from 1, so the last index is Size() itself.
    for (int i = 1; i <= names.Size(); ++i) {
      const VisQualityCatalog::Parameter* parameter = catalog.FindParameter(names[i]);
      // Groups and labels hold no value.
      if (parameter && VisQualityValueText::HoldsValue(parameter->type) && parameter->type != VisQuality::Group)
        _parameter->addItem(StudioQualityWords::Parameter(names[i]), ToQt(names[i]));
    }
  }
  // Called even if nothing was added, since a box that was empty and stays empty fires no signal.
  ShowValueEditor();
}

void StudioOutsideChangeDialog::ShowValueEditor() {
  const VisQualityCatalog::Parameter* parameter = Chosen();
  // Without a parameter this is false, so the text field shows, with an empty hint and OK
  // disabled.
  const bool picked = parameter && !VisQualityValueText::IsNumeric(parameter->type);
  _choice->clear();
  // Adding to an empty combo box selects its first item, so a switch starts at "true" and an
  // enumeration at its first value.
  if (parameter && parameter->type == VisQuality::Bool) _choice->addItems({"true", "false"});
  if (parameter && parameter->type == VisQuality::Enum) {
    const KORListValKORUnicodeString entries =
        VisQualityValueText::Split(parameter->range, VisQualityValueText::ListSeparator);
    for (int i = 1; i <= entries.Size(); ++i) _choice->addItem(ToQt(entries[i]));
  }
  // Visibility is set before the final Check, because Value() uses it to choose the editor it
  // reads.
  _choice->setVisible(picked);
  _value->setVisible(!picked);
  _hint->setText(parameter ? Rule(*parameter) : QString());
  Check();
}

// The range is read as two bounds only if it splits into exactly two entries. Bounds 0 and 8 of an
// Int give "A whole number from 0 to 8."; in the decimal forms the low bound fills both places
// marked %1, so it also serves as the example.
QString StudioOutsideChangeDialog::Rule(const VisQualityCatalog::Parameter& iParameter) const {
  const KORListValKORUnicodeString bounds =
      VisQualityValueText::Split(iParameter.range, VisQualityValueText::ListSeparator);
  const QString low = bounds.Size() == 2 ? ToQt(bounds[1]) : QString();
  const QString high = bounds.Size() == 2 ? ToQt(bounds[2]) : QString();
  switch (iParameter.type) {
    case VisQuality::Int: return tr("A whole number from %1 to %2.").arg(low, high);
    case VisQuality::PowerInt: return tr("A power of two from %1 to %2.").arg(low, high);
    case VisQuality::Float: return tr("A number with one decimal from %1 to %2, such as %1.").arg(low, high);
    case VisQuality::TwoDecimalFloat: return tr("A number with two decimals from %1 to %2, such as %1.").arg(low, high);
    case VisQuality::ThreeDecimalFloat:
      return tr("A number with three decimals from %1 to %2, such as %1.").arg(low, high);
    case VisQuality::Bool: return tr("On (true) or off (false).");
    default: return tr("One of the parameter's values.");
  }
}

// Runs on each edit and at the end of ShowValueEditor; with no parameter chosen, OK is disabled
// without the value being looked at.
void StudioOutsideChangeDialog::Check() {
  const VisQualityCatalog::Parameter* parameter = Chosen();
  std::string why;
  const bool accepted = parameter && VisQualityValueText::CheckValue(parameter->type, parameter->range,
                                                                     KORUnicodeString(Value().toStdString()), why);
  _buttons->button(QDialogButtonBox::Ok)->setEnabled(accepted);
}
