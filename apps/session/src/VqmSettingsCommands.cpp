/*
 * Runs the one options window of a session through a single command that opens, saves or closes
 * it. The window is kept in a small state object shared by the command and the "settings" path
 * root, so both agree on whether it is open. Opening demands that no window is open, saving and
 * closing that one is.
 */
#include "VqmSettingsCommands.h"

#include <memory>

#include "VisQualityUserSettingCtl.h"
#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmScriptArgs.h"
#include "VqmSession.h"
#include "kor/KORBaseUnknown_WR.h"
#include "kor/KORVidCtlTweakerint.h"
#include "kor/KORVidFraWindow.h"

namespace {
using Args = VqmCommandTable::Arguments;

// The options window of the session, while it is open.
struct SettingsWindow {
  KORBaseUnknown_WR window;

  KORVidFraWindow* Get() const {
    // The cast holds because Open is what fills this field, and it stores a KORVidFraWindow.
    auto* open = static_cast<KORVidFraWindow*>(window.Peek());
    // A window already asked to go counts as closed, though it exists until delayed destruction
    // runs. A close can therefore be followed by an open at once, and a second close is refused.
    return open && !open->IsDestructionRequested() ? open : nullptr;
  }
};

void Open(const VqmSession& session, SettingsWindow& settings) {
  if (settings.Get()) throw VqmCommandError("the settings page is open already");
  // The page is made before the window, so a failure here leaves no empty window behind.
  KORVidCtl* page = VisQualityUserSettingCtl::Create();
  if (!page) throw VqmCommandError("the settings page could not be made");
  auto* window = new KORVidFraWindow(nullptr, "Options");
  window->SetTitle("Options");
  window->SetApplicativeWidget(page);
  window->SetVisibleFlag(true);
  settings.window = KORBaseUnknown_WR(window);
  session.Observers().Tell(&VqmSessionObserver::SettingsOpened);
}

// What the options window's OK does: the page writes its rows.
void Save(const SettingsWindow& settings) {
  KORVidFraWindow* window = settings.Get();
  if (!window) throw VqmCommandError("the settings page is not open");
  auto* page = KORCast<KORVidCtlTweakerint>(window->GetApplicativeWidget());
  if (!page) throw VqmCommandError("the options window holds no settings page");
  // The window stays open after a save; closing it is a command of its own, and Close does not
  // commit.
  page->Commit();
}

void Close(const VqmSession& session, const SettingsWindow& settings) {
  KORVidFraWindow* window = settings.Get();
  if (!window) throw VqmCommandError("the settings page is not open");
  window->RequestDelayedDestruction();
  session.Observers().Tell(&VqmSessionObserver::SettingsClosed);
}
}  // namespace

void VqmSettingsCommands::Install(VqmSession& ioSession, VqmCommandTable& ioTable) {
  // Shared by the command and both root functions, so it lives until the last of them is gone.
  auto settings = std::make_shared<SettingsWindow>();
  ioTable.Add(
      "settings",
      [settings](VqmSession& session, const Args& args) {
        VqmScriptArgs::Need(args, 1, "settings open|save|close");
        if (args[0] == "open") return Open(session, *settings);
        if (args[0] == "save") return Save(*settings);
        if (args[0] == "close") return Close(session, *settings);
        throw VqmCommandError("usage: settings open|save|close");
      },
      true);
  ioSession.Paths().AddRoot(VqmWidgetPaths::Root{
      "settings", false, [settings](const std::string&) -> KORVidWidget* { return settings->Get(); },
      [settings](const KORVidWidget* window) -> std::string { return window == settings->Get() ? "settings" : ""; }});
}
