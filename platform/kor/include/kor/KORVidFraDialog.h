#pragma once
// A dialog window with standard buttons. The buttons are a bit set: AcceptButton (2) raises
// "AcceptButtonClicked", RejectButton (16) raises "RejectButtonClicked"; AcceptAndRejectButtons
// (18) shows both. EscapeButton (32) is the escape button dialogs name; it is no standard button
// and cannot be pressed. The handlers' sender is the dialog. Escape and the close box always reject, whatever the
// escape button says, so no dialog closes without telling its owner.
//
// Showing (SetVisibleFlag(true)) returns at once; the outcome arrives as one of the events.
// Flags, content and handlers may be set while it is shown. While a modal dialog is shown,
// user actions outside it are refused. With auto-close, the dialog hides itself once the
// handlers of the pressed button have run; if it has no parent command the toolkit then queues
// its destruction (nobody else would).
//
// Properties: "StandardButtons", "DefaultButton", "EscapeButton" (int), "Modal", "AutoClose"
// (bool). Events "AcceptButtonClicked", "RejectButtonClicked".
#include "kor/KORVidFraWindow.h"

class KORVidFraDialog : public KORVidFraWindow {
  KOR_DECLARE_METACLASS(KORVidFraDialog)
 public:
  // The values scripts, records and style files use.
  enum StandardButton {
    AcceptButton = 2,
    RejectButton = 16,
    AcceptAndRejectButtons = AcceptButton | RejectButton,
    EscapeButton = 32,
  };

  explicit KORVidFraDialog(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  void SetStandardButtons(int iButtons);
  int GetStandardButtons() const { return _buttons; }
  // The button that Enter presses (UserEnter).
  void SetDefaultButton(int iButton);
  int GetDefaultButton() const { return _defaultButton; }
  // Kept for renderers that show it; Escape rejects whatever it is.
  void SetEscapeButton(int iButton);
  int GetEscapeButton() const { return _escapeButton; }
  void SetModal(bool iModal);
  bool GetModal() const { return _modal; }
  void SetAutoClose(bool iAutoClose);
  bool GetAutoClose() const { return _autoClose; }

  bool BlocksOtherWindows() const override { return _modal && GetVisibleFlag(); }

  // Refused for a button that is not one of the dialog's standard buttons.
  bool UserPressButton(int iButton);
  // Presses the default button; refused when it is not one of the dialog's standard buttons,
  // like a press of that button.
  bool UserEnter();
  bool UserEscape();
  bool UserClose() override;

  static KORSYPEvent* AcceptButtonClicked();
  static KORSYPEvent* RejectButtonClicked();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidFraDialog() override = default;

 private:
  bool HasButton(int iButton) const;
  void Answer(bool iAccepted);

  int _buttons = 0;
  int _defaultButton = 0;
  int _escapeButton = 0;
  bool _modal = false;
  bool _autoClose = false;
};
