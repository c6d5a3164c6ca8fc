#pragma once
// A top-level window. It is born hidden (SetVisibleFlag(true) shows it) and registered among the
// windows that renderers show and the modal rule looks at. It owns its applicative widget, its
// content: replacing the content, or setting none, queues the previous one for destruction.
//
// The user's close box (UserClose) hides the window, then raises "Closed": with no handler bound,
// closing only hides it.
//
// Properties: "Title", "Icon" (image file name), "CloseButton", "MinimiseButton" (shown),
// "IconInTitleBar", "VisibleWhenDeactivated" (stays visible while its document is not the
// active one), "Resizable", "Compact" (bool), "ApplicativeWidget" (read-only). Event "Closed".
#include "kor/KORVidWidget.h"

class KORVidFraWindow : public KORVidWidget {
  KOR_DECLARE_METACLASS(KORVidFraWindow)
 public:
  explicit KORVidFraWindow(KORBaseUnknown* iParent = nullptr, const KORString& iName = KORString());

  bool IsWindow() const override { return true; }

  void SetTitle(const KORUnicodeString& iTitle);
  const KORUnicodeString& GetTitle() const { return _title; }
  void SetIcon(const KORString& iFileName);
  const KORString& GetIcon() const { return _icon; }
  void SetCloseButtonFlag(bool iShown);
  bool GetCloseButtonFlag() const { return _closeButton; }
  void SetMinimiseButtonFlag(bool iShown);
  bool GetMinimiseButtonFlag() const { return _minimiseButton; }
  void SetIconInTitleBarFlag(bool iShown);
  bool GetIconInTitleBarFlag() const { return _iconInTitleBar; }
  void SetVisibleWhenDeactivatedFlag(bool iVisible);
  bool GetVisibleWhenDeactivatedFlag() const { return _visibleWhenDeactivated; }
  void SetResizableFlag(bool iResizable);
  bool GetResizableFlag() const { return _resizable; }
  void SetCompactFlag(bool iCompact);
  bool GetCompactFlag() const { return _compact; }

  // Takes the widget's ownership reference; null leaves the window empty.
  void SetApplicativeWidget(KORVidWidget* iWidget);
  KORVidWidget* GetApplicativeWidget() const { return _applicative; }
  KORVidWidget* RemoveChild(KORVidWidget* iChild) override;

  virtual bool UserClose();

  // The title.
  KORUnicodeString GetDumpValue() const override { return _title; }

  static KORSYPEvent* Closed();
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidFraWindow() override;

 private:
  KORUnicodeString _title;
  KORString _icon;
  bool _closeButton = true;
  bool _minimiseButton = true;
  bool _iconInTitleBar = false;
  bool _visibleWhenDeactivated = true;
  bool _resizable = true;
  bool _compact = false;
  KORVidWidget* _applicative = nullptr;
};
