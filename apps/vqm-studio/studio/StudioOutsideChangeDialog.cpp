/*
 * Offers a render mode, the parameters the catalog lists for it and a free text value, and gives
 * the three choices back as strings. The parameter list depends on the mode, so FillParameters
 * rebuilds it whenever the mode's text changes. The value is returned as typed, with no check
 * here.
 */
#include "StudioOutsideChangeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "visquality/VisQualityBackEnd.h"
#include "visquality/VisQualityCatalog.h"

StudioOutsideChangeDialog::StudioOutsideChangeDialog(QWidget* iParent)
    : QDialog(iParent), _mode(new QComboBox), _parameter(new QComboBox), _value(new QLineEdit) {
  setWindowTitle(tr("Change a parameter from outside"));
  for (const char* mode : {"StaticMode", "DynamicMode", "VRMode", "GIStaticMode", "GIDynamicMode", "GIBatchMode"})
    _mode->addItem(mode);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QFormLayout(this);
  layout->addRow(tr("Render mode"), _mode);
  layout->addRow(tr("Parameter"), _parameter);
  layout->addRow(tr("Value"), _value);
  layout->addRow(buttons);
  connect(_mode, &QComboBox::currentTextChanged, this, &StudioOutsideChangeDialog::FillParameters);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The modes were added before the connection was made, so their change signal filled nothing;
  // the first list needs this call.
  FillParameters();
}

QString StudioOutsideChangeDialog::Mode() const { return _mode->currentText(); }

QString StudioOutsideChangeDialog::Parameter() const { return _parameter->currentText(); }

QString StudioOutsideChangeDialog::Value() const { return _value->text(); }

// Clearing first means that a mode that does not convert leaves an empty list, and Parameter()
// then returns an empty string.
void StudioOutsideChangeDialog::FillParameters() {
  _parameter->clear();
  VisQuality::RenderMode mode = VisQuality::NoMode;
  if (!VisQuality::Convert(KORUnicodeString(Mode().toStdString()), mode)) return;
  const VisQualityCatalog& catalog = VisQualityBackEnd::GetCatalog();
  const KORListValKORUnicodeString& names = catalog.GetParamList(mode);
  // The toolkit's list is read from 1 to Size(), not from 0.
  for (int i = 1; i <= names.Size(); ++i) {
    const VisQualityCatalog::Parameter* parameter = catalog.FindParameter(names[i]);
    // Groups and labels hold no value.
    if (parameter && parameter->type != VisQuality::Group && parameter->type != VisQuality::Label)
      _parameter->addItem(QString::fromStdString(names[i].str()));
  }
}
