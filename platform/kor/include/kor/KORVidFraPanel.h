#pragma once
// A floating panel window opened by a host command, which stays its parent command. The style
// says how the host places it: 2 floats it over the host's main window (the style of tool
// panels), 0 docks it; the options are host-specific bits, 0 for none.
//
// Properties: "PanelStyle", "PanelOptions" (read-only).
#include "kor/KORVidFraWindow.h"

class KORCommand;

class KORVidFraPanel : public KORVidFraWindow {
  KOR_DECLARE_METACLASS(KORVidFraPanel)
 public:
  KORVidFraPanel(KORCommand* iParent, const KORString& iName, int iStyle, int iOptions);

  int GetPanelStyle() const { return _style; }
  int GetPanelOptions() const { return _options; }

  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder();

 protected:
  ~KORVidFraPanel() override = default;

 private:
  int _style;
  int _options;
};
