#include <gtest/gtest.h>

#include <string>

#include "kor/ControlTestSupport.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORVidFraDialog.h"

namespace {
// A class without an introspection table of its own: it publishes what its base publishes.
class PlainDialog : public KORVidFraDialog {
  KOR_DECLARE_METACLASS(PlainDialog)
 public:
  PlainDialog() : KORVidFraDialog(nullptr, "Plain") {}
};
KOR_DEFINE_METACLASS(PlainDialog, KORVidFraDialog, "KORTest")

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
}  // namespace
