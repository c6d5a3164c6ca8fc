/*
 * Plays a fixed list of steps in the main window and saves a picture after each. Play runs a
 * step's lines through the session, then grabs the window; the first failure ends the tour with 1,
 * leaving the earlier pictures in place.
 */
#include "StudioTour.h"

#include <QDir>
#include <iostream>

#include "StudioMainWindow.h"
#include "StudioScreenshot.h"
#include "StudioSession.h"

// The order matters, as a step builds on the state the one before it left: the name typed for step
// 5 is what accepting the dialog in step 6 saves.
const QList<StudioTour::Step>& StudioTour::Steps() {
  static const QList<Step> steps = {
      {"1-panel-open.png", "the quality panel of viewer V1, beside it", {}},
      {"2-preset-picked.png", "High picked for the still view", {"select panel:V1/StaticCombo 2"}},
      {"3-advanced-display.png", "the advanced display: the preset editor", {"check panel:V1/AdvancedSwitch on"}},
      {"4-value-edited.png",
       "ambient occlusion turned off in the editor; the viewer renders it",
       {"check panel:V1/PresetEditor/AllowSSAO/BoolCheckBox off"}},
      {"5-save-dialog.png",
       "saving the edited values as a custom preset",
       {"click panel:V1/PresetEditor/SavePreset", "type dialog:SavePresetDialog/NameEditor \"Evening review\""}},
      {"6-preset-saved.png",
       "the saved preset in force, the editor closed",
       {"accept dialog:SavePresetDialog", "click panel:V1/OKButton"}},
  };
  return steps;
}

int StudioTour::Play(StudioMainWindow& iWindow, StudioSession& iSession, const QString& iFolder) {
  if (!QDir().mkpath(iFolder)) {
    std::cerr << "error: cannot make the folder " << iFolder.toStdString() << "\n";
    return 1;
  }
  for (const Step& step : Steps()) {
    bool done = step.lines.isEmpty() ? iWindow.SetPanelOpen(true) : true;
    // Once a line fails, the && skips the step's remaining lines, and the test below then takes no
    // picture.
    for (const QString& line : step.lines) done = done && iSession.Run(line);
    const QString file = QDir(iFolder).filePath(step.file);
    if (!done || !StudioScreenshot::Save(&iWindow, file)) {
      std::cerr << "error: the step \"" << step.caption << "\" failed\n";
      return 1;
    }
    std::cout << file.toStdString() << ": " << step.caption << "\n";
  }
  return 0;
}
