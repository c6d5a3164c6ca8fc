#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
// Logs its tag, then does what it was given (which may add or remove listeners, or dispatch).
class ActingListener : public KORSYPPropertyListener {
 public:
  ActingListener(std::vector<std::string>& ioLog, std::string iTag) : _log(ioLog), _tag(std::move(iTag)) {}
  void PropertyModified(KORSYPIntrospectableAdapter*, const char*) override {
    _log.push_back(_tag);
    if (onCall) onCall();
  }
  std::function<void()> onCall;

 private:
  std::vector<std::string>& _log;
  std::string _tag;
};

// A listener removed meanwhile is skipped and the others keep their turn, also when the removal
// comes from inside another widget's dispatch, or from a nested dispatch of the same widget that
// ends before the outer one; one added meanwhile waits for the next dispatch.
TEST(PropertyAnnouncement, ListenersRemovedOrAddedDuringADispatchLeaveTheOthersTheirTurn) {
  auto box = KORRef<KORVidCtlCheckBox>::Adopt(new KORVidCtlCheckBox(nullptr, "Box"));
  auto other = KORRef<KORVidCtlCheckBox>::Adopt(new KORVidCtlCheckBox(nullptr, "Other"));
  KORSYPIntrospectableAdapter* adapter = box->GetIntrospectableAdapter();
  KORSYPIntrospectableAdapter* otherAdapter = other->GetIntrospectableAdapter();
  std::vector<std::string> log;
  ActingListener first(log, "first"), second(log, "second"), third(log, "third"), late(log, "late"),
      relay(log, "relay");
  for (ActingListener* listener : {&first, &second, &third}) adapter->AddListener(listener);
  otherAdapter->AddListener(&relay);

  // Through the other widget's dispatch, inside this one's.
  relay.onCall = [&] { adapter->RemoveListener(&first); };
  first.onCall = [&] {
    other->NotifyProperty("Text");
    adapter->AddListener(&late);
  };
  box->NotifyProperty("Text");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "relay", "second", "third"}));

  // A nested dispatch of the same widget, ended before the outer one goes on.
  log.clear();
  bool nested = false;
  second.onCall = [&] {
    if (nested) return;
    nested = true;
    box->NotifyProperty("Text");
    adapter->RemoveListener(&second);
  };
  box->NotifyProperty("Text");
  EXPECT_EQ(log, (std::vector<std::string>{"second", "second", "third", "late", "third", "late"}));

  log.clear();
  box->NotifyProperty("Text");
  EXPECT_EQ(log, (std::vector<std::string>{"third", "late"}));
  adapter->RemoveListener(&third);
  adapter->RemoveListener(&late);
  otherAdapter->RemoveListener(&relay);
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
