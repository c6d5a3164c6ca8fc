#pragma once
// The host side of the benchmarks: one viewer per panel, panels opened and closed as a host
// command does, widgets found by path as the scripts name them ("PresetEditor/AllowSSAO/
// BoolCheckBox": each name searched depth first under the widget reached so far), and the
// background panels that stay open while another one is measured.
#include <string>
#include <vector>

#include "kor/KORCommand.h"
#include "kor/KORRef.h"
#include "visquality/KORVizViewer.h"

class KORVidFraDialog;
class KORVidFraPanel;
class KORVidWidget;

class BenchSession {
 public:
  BenchSession();
  ~BenchSession();
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

  // The measured panel, on its own viewer.
  KORVidFraPanel* Open();
  void Close();
  KORVidFraPanel* Panel() const { return _panel; }

  // Opens panels on further viewers until iCount panels are open with the measured one; they
  // stay open until the session ends.
  void KeepOpen(int iCount);

  // Null when the path names nothing under the measured panel.
  KORVidWidget* Find(const std::string& iPath) const;
  template <class Widget>
  Widget* Get(const std::string& iPath) const;
  // The most recent open dialog of that widget name, or null.
  static KORVidFraDialog* Dialog(const std::string& iName);
  static KORVidWidget* Find(KORVidWidget* iFrom, const std::string& iPath);

  // Runs delayed destruction.
  static void Flush();

 private:
  KORVidFraPanel* Start(KORVizViewer* iViewer);

  KORRef<KORCommand> _command;
  KORRef<KORVizViewer> _viewer;
  KORVidFraPanel* _panel = nullptr;
  std::vector<KORRef<KORVizViewer>> _background;
};

template <class Widget>
Widget* BenchSession::Get(const std::string& iPath) const {
  return KORCast<Widget>(Find(iPath));
}
