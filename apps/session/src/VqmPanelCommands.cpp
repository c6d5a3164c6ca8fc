/*
 * Lets a script drive the quality panel of a viewer the way a host and its user would. `start` and
 * `stop` go through VisQualityManagementPanel, `close` acts as the user on the window itself, and
 * the started commands only ask. Install also adds the "panel:" root to the session's widget
 * paths, which ties a viewer's name to its panel window in both directions through VqmPanels.
 */
#include "VqmPanelCommands.h"

#include <ostream>

#include "VisQualityManagementPanel.h"
#include "VqmCommandError.h"
#include "VqmCommandTable.h"
#include "VqmExpectationFailure.h"
#include "VqmPanels.h"
#include "VqmScriptArgs.h"
#include "VqmSession.h"
#include "kor/KORCommand.h"
#include "kor/KORRef.h"
#include "visquality/KORVizViewer.h"

namespace {
using Args = VqmCommandTable::Arguments;

// The host command every panel of the session hangs from, as a host's menu command would.
KORCommand* PanelCommand() {
  // Made on the first `start` and kept for the life of the process, so later starts pass the same
  // command object.
  static KORRef<KORCommand> command = KORRef<KORCommand>::Adopt(new KORCommand("VisQualityMgtCommand"));
  return command.get();
}

// A destroyed viewer has no panel; any other name must be a viewer of the session.
bool IsStarted(const VqmSession& session, const std::string& name) {
  // The live viewer is looked for first, so a name that was destroyed and then used again is
  // answered for the new viewer.
  if (!session.FindViewer(name) && session.WasDestroyed(name)) return false;
  return VisQualityManagementPanel::IsStarted(session.GetViewer(name));
}

void Start(VqmSession& session, const Args& args) {
  if (args.empty() || args.size() > 3) throw VqmCommandError("usage: start V [force-new] [destroy-on-close]");
  bool forceNew = false, destroyOnClose = false;
  // Options may come in either order, and all of them are read before the panel is started, so an
  // unknown word starts nothing.
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "force-new")
      forceNew = true;
    else if (args[i] == "destroy-on-close")
      destroyOnClose = true;
    else
      throw VqmCommandError("unknown start option '" + args[i] + "'");
  }
  VisQualityManagementPanel::Start(PanelCommand(), session.GetViewer(args[0]), "VisQualityMgtPanel", forceNew,
                                   destroyOnClose);
}
}  // namespace

void VqmPanelCommands::Install(VqmSession& ioSession, VqmCommandTable& ioTable) {
  ioTable.Add("start", Start, true);
  ioTable.Add(
      "stop",
      [](VqmSession& s, const Args& a) {
        VqmScriptArgs::Need(a, 1, "stop V");
        VisQualityManagementPanel::Stop(s.GetViewer(a[0]));
      },
      true);
  // `close V`, or `close PATH` of any window: the form the recorder writes for a close box.
  ioTable.Add("close", [](VqmSession& s, const Args& a) {
    VqmScriptArgs::Need(a, 1, "close V");
    // A colon marks a widget path such as `panel:V`; a word without one is a viewer's name. Either
    // way a null window, from a viewer without a panel or a path to another kind of widget, ends
    // in the error below.
    KORVidFraWindow* window = a[0].find(':') == std::string::npos ? VqmPanels::Find(s.GetViewer(a[0]))
                                                                  : KORCast<KORVidFraWindow>(s.Paths().Resolve(a[0]));
    if (!window) throw VqmCommandError("no open window for " + a[0]);
    // UserClose can refuse, and the script must hear of it: a false answer becomes a command
    // error, not a silent success.
    if (!window->UserClose()) throw VqmCommandError("user action refused on " + a[0]);
  });
  ioTable.Add("started", [](VqmSession& s, const Args& a) {
    VqmScriptArgs::Need(a, 1, "started V");
    s.Out() << "started " << a[0] << " " << (IsStarted(s, a[0]) ? "true" : "false") << "\n";
  });
  ioTable.Add("expect-started", [](VqmSession& s, const Args& a) {
    VqmScriptArgs::Need(a, 2, "expect-started V true|false");
    const bool started = IsStarted(s, a[0]);
    // Bool throws a command error for a word other than true or false, so a typing mistake is not
    // reported as a failed expectation.
    if (started != VqmScriptArgs::Bool(a[1]))
      throw VqmExpectationFailure("started " + a[0] + " " + (started ? "true" : "false"));
  });
  // The root's functions keep this pointer, so they may be called only while the session lives.
  VqmSession* session = &ioSession;
  ioSession.Paths().AddRoot(VqmWidgetPaths::Root{"panel:", true,
                                                 [session](const std::string& name) -> KORVidWidget* {
                                                   // A destroyed viewer's panel is answered with null
                                                   // before GetViewer is asked for the name.
                                                   if (session->WasDestroyed(name)) return nullptr;
                                                   return VqmPanels::Find(session->GetViewer(name));
                                                 },
                                                 [session](const KORVidWidget* window) -> std::string {
                                                   // The way back from a window to its path: the panel
                                                   // of viewer V gives `panel:V`, which the function
                                                   // above resolves to the same window.
                                                   const std::string name = VqmPanels::ViewerName(*session, window);
                                                   return name.empty() ? "" : "panel:" + name;
                                                 }});
}
