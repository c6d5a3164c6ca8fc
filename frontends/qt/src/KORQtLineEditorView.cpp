/*
 * Keeps a Qt line edit and the toolkit's text in step. Qt emits textEdited for a person's edits
 * but not for setText, so text applied from the toolkit is not handed back as typing.
 */
#include "KORQtLineEditorView.h"

#include <QLineEdit>
#include <algorithm>

#include "KORQtMirror.h"
#include "kor/KORVidCtlLineEditor.h"

QWidget* KORQtLineEditorView::MakeWidget() {
  auto* edit = new QLineEdit;
  connect(edit, &QLineEdit::textEdited, this, [this](const QString& iText) {
    Act([&] { static_cast<KORVidCtlLineEditor*>(Toolkit())->UserType(iText.toStdString()); });
  });
  return edit;
}

void KORQtLineEditorView::Apply(const char* iName) {
  auto* edit = static_cast<QLineEdit*>(Widget());
  if (!iName) edit->setPlaceholderText(Mirror().PlaceholderFor(*Toolkit()));
  if (!Wants(iName, "Text")) return;
  const QString text = QString::fromStdString(static_cast<KORVidCtlLineEditor*>(Toolkit())->GetText().str());
  if (edit->text() == text) return;
  const int cursor = edit->cursorPosition();
  edit->setText(text);
  // setText leaves the cursor at the end. The old position is limited to the new length: 8 becomes
  // 5 in a text of 5 characters.
  if (edit->hasFocus()) edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
}
