#include <gtest/gtest.h>

#include <string>

#include "kor/ControlTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORVidCtlCheckBox.h"
#include "kor/KORVidFraDialog.h"
#include "kor/KORVidObservation.h"
#include "kor/KORVidWidgetObserver.h"

namespace {
// A class without an introspection table of its own: it publishes what its base publishes.
class PlainDialog : public KORVidFraDialog {
  KOR_DECLARE_METACLASS(PlainDialog)
 public:
  PlainDialog() : KORVidFraDialog(nullptr, "Plain") {}
};
KOR_DEFINE_METACLASS(PlainDialog, KORVidFraDialog, "KORTest")

class ChangeLog : public KORVidWidgetObserver {
 public:
  void PropertyChanged(KORVidWidget*, const char* iName) override { names.emplace_back(iName); }
  std::vector<std::string> names;
};

std::string Unpublished(const std::string& iClass, const std::string& iProperty) {
  return "class " + iClass + " publishes no property \"" + iProperty + "\"";
}

TEST(PropertyAnnouncement, OnlyANameTheClassDoesNotPublishIsReported) {
  struct Case {
    const char* name;
    bool published;
  };
  const Case cases[] = {
      {"StandardButtons", true},   // the class's own
      {"Visible", true},           // a base class's
      {"StandardButton", false},   // misspelt
      {"standardbuttons", false},  // names are case-sensitive
      {"", false},
  };
  auto dialog = KORRef<KORVidFraDialog>::Adopt(new KORVidFraDialog(nullptr, "Dialog"));
  auto plain = KORRef<PlainDialog>::Adopt(new PlainDialog);
  for (KORVidWidget* widget : {static_cast<KORVidWidget*>(dialog.get()), static_cast<KORVidWidget*>(plain.get())}) {
    ASSERT_NE(widget->GetIntrospectableAdapter(), nullptr);
    for (const Case& c : cases) {
      KORCapturingFailureSink sink;
      widget->NotifyProperty(c.name);
      const std::string expected = Unpublished(widget->IsA(), c.name);
      EXPECT_EQ(sink.Count(expected), c.published ? 0 : 1) << widget->IsA() << " \"" << c.name << "\"";
      EXPECT_EQ(sink.Reports().size(), c.published ? 0u : 1u) << widget->IsA() << " \"" << c.name << "\"";
    }
  }
}

TEST(PropertyAnnouncement, AnUnpublishedNameIsReportedOnEveryAnnouncementAndStillHeard) {
  auto dialog = KORRef<KORVidFraDialog>::Adopt(new KORVidFraDialog(nullptr, "Dialog"));
  PropertyLog log;
  log.Listen(dialog.get());
  KORCapturingFailureSink sink;
  dialog->NotifyProperty("Title2");
  dialog->NotifyProperty("Title2");
  dialog->GetIntrospectableAdapter()->RemoveListener(&log);
  EXPECT_EQ(sink.Count(Unpublished("KORVidFraDialog", "Title2")), 2);
  EXPECT_EQ(log.names, (std::vector<std::string>{"Title2", "Title2"}));
}
// The accessible label is no property of the class: renderers hear of it, bindings cannot.
TEST(PropertyAnnouncement, ALabelIsToldToTheRenderersAloneWithoutAReport) {
  auto box = KORRef<KORVidCtlCheckBox>::Adopt(new KORVidCtlCheckBox(nullptr, "Denoiser"));
  auto label = KORRef<KORVidWidget>::Adopt(new KORVidWidget(nullptr, "DenoiserLabel"));
  PropertyLog listeners;
  listeners.Listen(box.get());
  ChangeLog renderer;
  KORVidObservation observation(&renderer);
  KORCapturingFailureSink sink;
  box->SetLabel("Denoiser");
  box->SetLabelWidget(label.get());
  box->GetIntrospectableAdapter()->RemoveListener(&listeners);
  EXPECT_EQ(renderer.names, (std::vector<std::string>{"Label", "Label"}));
  EXPECT_TRUE(listeners.names.empty());
  EXPECT_TRUE(sink.Reports().empty());
}
}  // namespace
