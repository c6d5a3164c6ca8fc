/*
 * Drives the SYP style engine with small widget classes that are registered by name, styled from
 * style text and then inspected. Applying a style to an owner with SetCustomStyle builds controls
 * below it, and the tests find these by name and push changes from either end of a binding.
 * Failures are read from a capturing sink, as file, line and message. The order of template
 * completion is read from a log shared by the process, which, like the handler count, is cleared
 * before each test. Created objects stay in the fixture's list, whose order decides the order of
 * release.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../platform/kor/src/KORSYPStyleFile.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORDelayedDestruction.h"
#include "kor/KORDictionary.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORResourcePath.h"
#include "kor/KORSYPChildPlacement.h"
#include "kor/KORSYPEventArgs.h"
#include "kor/KORSYPEventFactory.h"
#include "kor/KORSYPIntrospectableAdapter.h"
#include "kor/KORSYPMetaClassBuilder.h"
#include "kor/KORSYPStyleEngine.h"
#include "kor/KORSYPTemplateInstance.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidCtlSlider.h"
#include "support/OwnProcess.h"

namespace {
// One log for the whole process, filled by the TemplateDataUpdated overrides below. Entries stand
// in the order of completion, so a test can see that nested templates finish before their owner.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A value control as the toolkit's controls behave: setters notify real changes only and raise
// no event; the user-like entry point raises "Changed".
class TplControl : public KORVidWidget {
  KOR_DECLARE_METACLASS(TplControl)
 public:
  // The event is created on the first call and kept in a static, so the dispatch in UserSetValue
  // and the published "Changed" entry use the same object.
  static KORSYPEvent* ChangedEvent() {
    static KORSYPEvent* event =
        KORSYPEventFactory::NewEvent("Changed", 2, KORSYPEventArgs::ClassMetaObject(), ClassMetaObject());
    return event;
  }
  // The strings given here are the names that style attributes and NotifyProperty use, so they
  // must agree with the names the setters pass to Change.
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder() {
    auto* builder = new KORSYPMetaClassBuilder("TplControl", "KORVidWidget");
    builder->AddProperty<TplControl>("Value", &TplControl::GetValue, &TplControl::SetValue);
    builder->AddProperty<TplControl>("Text", &TplControl::GetText, &TplControl::SetText);
    builder->AddProperty<TplControl>("Flag", &TplControl::GetFlag, &TplControl::SetFlag);
    // Registered without a setter although it shares the getter of Value: the ReadOnlyProperty
    // case needs a property that can be read but not assigned.
    builder->AddProperty<TplControl>("Id", &TplControl::GetValue);
    builder->AddEvent("Changed", &TplControl::ChangedEvent);
    builder->SetCreateFunction([]() -> KORBaseUnknown* { return new TplControl(); });
    return builder;
  }

  int GetValue() const { return _value; }
  void SetValue(int iValue) { Change(_value, iValue, "Value"); }
  const KORUnicodeString& GetText() const { return _text; }
  void SetText(const KORUnicodeString& iText) { Change(_text, iText, "Text"); }
  bool GetFlag() const { return _flag; }
  void SetFlag(bool iFlag) { Change(_flag, iFlag, "Flag"); }
  // The value is set before the event is raised, so a two-way binding has already updated the
  // owner when the handler runs. The event is raised even if the value did not change.
  void UserSetValue(int iValue) {
    SetValue(iValue);
    DispatchEvent(ChangedEvent());
  }

 private:
  template <class V>
  void Change(V& field, const V& value, const char* name) {
    // This test ends the echo loop: a refresh that brings back the value already held notifies
    // nobody, so it causes no further write to the owner.
    if (field == value) return;
    // Stored before notifying, because whoever is notified reads the value back through the
    // getter.
    field = value;
    NotifyProperty(name);
  }
  int _value = 0;
  KORUnicodeString _text;
  bool _flag = false;
};
KOR_DEFINE_METACLASS(TplControl, KORVidWidget, "KORTest")

// A container placing its children by row, as grids do.
class TplGrid : public KORVidWidget, public KORSYPChildPlacement {
  KOR_DECLARE_METACLASS(TplGrid)
 public:
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder() {
    auto* builder = new KORSYPMetaClassBuilder("TplGrid", "KORVidWidget");
    builder->SetCreateFunction([]() -> KORBaseUnknown* { return new TplGrid(); });
    return builder;
  }
  // Claims "row" for the container; other attribute names are refused here.
  bool IsPlacementAttribute(std::string_view iName) const override { return iName == "row"; }
  // The child is appended before its row is read, so a bad row still leaves the child in the grid.
  // A missing row counts as valid and gives 0. For a bad one the tests expect 0 as well, but with
  // false returned and the reason in oFault, which the engine reports with file and line.
  bool AppendPlacedChild(KORVidWidget* iChild, const KORSYPPlacement& iPlacement, std::string& oFault) override {
    AppendChild(iChild);
    const std::string_view* text = iPlacement.Find("row");
    int row = 0;
    const bool valid = !text || KORUnicodeString(std::string(*text)).ConvertToNum(row);
    rows.push_back(row);
    if (!valid) oFault = "row is not an int";
    return valid;
  }
  // One entry per placed child, in the order of appending.
  std::vector<int> rows;
};
KOR_DEFINE_METACLASS(TplGrid, KORVidWidget, "KORTest")

// A nested templated control: its own style comes from its owner's file.
class TplFrame : public KORVidCtl {
  KOR_DECLARE_METACLASS(TplFrame)
 public:
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder() {
    auto* builder = new KORSYPMetaClassBuilder("TplFrame", "KORVidCtl");
    builder->AddProperty<TplFrame>("Mode", &TplFrame::GetMode, &TplFrame::SetMode);
    // A property without a setter whose value is a widget: the engine places the result as a child
    // instead of assigning it to an attribute.
    builder->AddProperty<TplFrame>("GroupUI", &TplFrame::GetGroupUI);
    builder->SetCreateFunction([]() -> KORBaseUnknown* { return new TplFrame(); });
    return builder;
  }
  int GetMode() const { return _mode; }
  void SetMode(int iMode) { _mode = iMode; }
  // Each call makes a new control that carries the mode of that moment. A second read would
  // therefore yield a second widget, and groupReads lets the tests prove that there was one read.
  KORVidWidget* GetGroupUI() {
    ++groupReads;
    auto* stack = new TplControl();
    stack->SetValue(_mode);
    return stack;
  }
  // Logs the mode at the moment the template is complete, which shows whether the constants from
  // the owner's file were set before the frame's own style was applied.
  void TemplateDataUpdated() override {
    Log().push_back("TplFrame:" + GetTemplateName().str() + ":mode " + std::to_string(_mode));
  }
  int groupReads = 0;

 private:
  int _mode = 0;
};
KOR_DEFINE_METACLASS(TplFrame, KORVidCtl, "KORTest")

// The owner of the test templates: read-write, read-only and key-valued properties, a
// widget-valued one and a published handler.
class TplOwner : public KORVidCtl {
  KOR_DECLARE_METACLASS(TplOwner)
 public:
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder() {
    auto* builder = new KORSYPMetaClassBuilder("TplOwner", "KORVidCtl");
    builder->AddProperty<TplOwner>("Level", &TplOwner::GetLevel, &TplOwner::SetLevel);
    builder->AddProperty<TplOwner>("Count", &TplOwner::GetCount);
    builder->AddProperty<TplOwner>("Tab", &TplOwner::GetTab, &TplOwner::SetTab);
    builder->AddProperty<TplOwner>("Busy", &TplOwner::GetBusy, &TplOwner::SetBusy);
    builder->AddProperty<TplOwner>("TitleKey", &TplOwner::GetTitleKey, &TplOwner::SetTitleKey);
    builder->AddProperty<TplOwner>("Box", &TplOwner::GetBox);
    builder->AddHandler("OnChanged", &TplOwner::OnChanged);
    builder->SetCreateFunction([]() -> KORBaseUnknown* { return new TplOwner(); });
    return builder;
  }

  // Counts its calls so that a test can tell a fresh read from a cached value; the counter is
  // mutable because the getter is const.
  int GetLevel() const {
    ++levelReads;
    return _level;
  }
  // Caps the level at 10, as library setters correct values and notify the correction.
  void SetLevel(int iLevel) {
    // Recorded before the cap and before the comparison, so levelSets also shows writes that
    // change nothing.
    levelSets.push_back(iLevel);
    iLevel = std::min(iLevel, 10);
    // Ends the recursion between owner and control. For 15 the level becomes 10 and is notified,
    // the control moves to 10 and echoes 10, and that second call returns here.
    if (iLevel == _level) return;
    _level = iLevel;
    NotifyProperty("Level");
  }
  // Bypasses both the record and the notification, so a test can decide itself when the bindings
  // learn of the new level.
  void SetLevelQuietly(int iLevel) { _level = iLevel; }
  int GetCount() const { return count; }
  int GetTab() const { return tab; }
  // Does not notify; tests that change the tab call NotifyProperty themselves.
  void SetTab(int iTab) { tab = iTab; }
  bool GetBusy() const { return busy; }
  void SetBusy(bool iBusy) { busy = iBusy; }
  const KORUnicodeString& GetTitleKey() const { return titleKey; }
  void SetTitleKey(const KORUnicodeString& iKey) { titleKey = iKey; }
  // The declared type matters here, not the value: the BindingMismatch case binds this widget
  // property to an int and expects a report.
  KORVidWidget* GetBox() const { return nullptr; }
  // The count is static so that it can still be read after the owner is gone. The sender is kept
  // as a bare pointer, and the tests do no more than compare it.
  void OnChanged(KORBaseUnknown* iSender, KORSYPEventArgs*) {
    ++HandlerCalls();
    lastSender = iSender;
  }
  static int& HandlerCalls() {
    static int calls = 0;
    return calls;
  }

  void TemplateDataUpdated() override { Log().push_back("TplOwner:" + GetTemplateName().str()); }
  // Gives the chain in which message keys are looked up: level 0 is the owner, level 1 its base,
  // and from level 2 on the base class continues with its own level 0. A key present in both of
  // the first two is taken from "TplOwner".
  const char* GetResourceFilename(int iLevel) const override {
    if (iLevel == 0) return "TplOwner";
    if (iLevel == 1) return "TplOwnerBase";
    return KORVidCtl::GetResourceFilename(iLevel - 2);
  }

  std::vector<int> levelSets;
  mutable int levelReads = 0;
  int count = 4;
  int tab = 0;
  bool busy = false;
  KORUnicodeString titleKey = "Key1";
  KORBaseUnknown* lastSender = nullptr;

 private:
  int _level = 3;
};
KOR_DEFINE_METACLASS(TplOwner, KORVidCtl, "KORTest")

template <class T>
T* Named(const KORVidCtl* iOwner, const char* iName) {
  return KORCast<T>(iOwner->TryRetrieveSypNamedObject(iName));
}

// The comma expression runs the registrations during static initialization, before a test can
// apply a style. Each key is the class name followed by "SYPMetaClassBuilder", and the bool exists
// just to carry the calls.
[[maybe_unused]] const bool kBuildersRegistered =
    (KORDictionary::Register("TplControlSYPMetaClassBuilder", &TplControl::CreateSYPMetaClassBuilder),
     KORDictionary::Register("TplGridSYPMetaClassBuilder", &TplGrid::CreateSYPMetaClassBuilder),
     KORDictionary::Register("TplFrameSYPMetaClassBuilder", &TplFrame::CreateSYPMetaClassBuilder),
     KORDictionary::Register("TplOwnerSYPMetaClassBuilder", &TplOwner::CreateSYPMetaClassBuilder), true);

class SypStyle : public testing::Test {
 protected:
  // Both are statics that outlive a fixture, so without the reset counts and entries of an earlier
  // test would leak into this one.
  void SetUp() override {
    Log().clear();
    TplOwner::HandlerCalls() = 0;
  }
  // Releases in list order, so controls that Detach put in front go before their owners. The
  // delayed destructions run last, once the releases that may have queued them are done.
  void TearDown() override {
    for (KORBaseUnknown* object : _created) object->Release();
    KORDelayedDestruction::Perform();
  }
  // The owner is listed before the style is applied, so it is released whatever the style does.
  // The result of SetCustomStyle is not passed on; tests look at the sink and the children
  // instead.
  TplOwner* Build(const char* iFile = "TplMain", const char* iStyle = "Default", const char* iSubStyle = "") {
    auto* owner = new TplOwner();
    _created.push_back(owner);
    owner->SetCustomStyle(iFile, iStyle, iSubStyle);
    return owner;
  }
  // Takes a control out of its template so that the test controls its lifetime.
  TplControl* Detach(TplOwner* iOwner, const char* iName) {
    auto* control = Named<TplControl>(iOwner, iName);
    control->GetParentWidget()->RemoveChild(control);
    // Inserted in front so that TearDown releases the control before the owner it was taken from.
    _created.insert(_created.begin(), control);
    return control;
  }
  // Erased before the release so that TearDown does not release the object a second time. The
  // object must be in the list, since erasing the end iterator is undefined.
  void Forget(KORBaseUnknown* iObject) {
    _created.erase(std::find(_created.begin(), _created.end(), iObject));
    iObject->Release();
  }

  KORCapturingFailureSink _sink;
  std::vector<KORBaseUnknown*> _created;
};

TEST_F(SypStyle, BindingReadsTheOwnerAtInstantiationWithoutEchoing) {
  TplOwner* owner = Build();
  auto* level = Named<TplControl>(owner, "Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetValue(), 3);
  EXPECT_EQ(level->GetName(), "Level");
  EXPECT_EQ(level->GetParentWidget(), owner);
  // The first read goes from owner to control without calling the owner's setter, although setting
  // the control from 0 to 3 is a real change.
  EXPECT_TRUE(owner->levelSets.empty());
  EXPECT_EQ(Named<TplControl>(owner, "Count")->GetValue(), 4);
  // Six fits the attributes that follow the owner in the tests of this template: the values of
  // Level and Count, three flags on Conv and the long help of Title.
  EXPECT_EQ(owner->GetTemplateInstance()->GetBindingCount(), 6u);
}

TEST_F(SypStyle, NotifiedPropertyIsReadAgainAndEchoesOnlyWhenTheControlChanged) {
  TplOwner* owner = Build();
  auto* level = Named<TplControl>(owner, "Level");
  const int readsBefore = owner->levelReads;

  // The owner changes silently, then the notification makes the binding read 5 and set the
  // control. That is a change for the control, so it echoes 5; the owner records the call, finds
  // its level already 5 and stops.
  owner->SetLevelQuietly(5);
  owner->NotifyProperty("Level");
  EXPECT_EQ(level->GetValue(), 5);
  EXPECT_EQ(owner->levelSets, std::vector<int>{5});  // the echo, once
  EXPECT_GT(owner->levelReads, readsBefore);         // the getter ran, nothing cached

  owner->NotifyProperty("Level");
  EXPECT_EQ(owner->levelSets, std::vector<int>{5});  // unchanged control: no echo
  EXPECT_EQ(TplOwner::HandlerCalls(), 0);            // refreshes raise no control event
}

TEST_F(SypStyle, ControlChangeReachesTheOwnerSetterReentrantly) {
  TplOwner* owner = Build();
  auto* level = Named<TplControl>(owner, "Level");
  level->UserSetValue(15);
  // 15 is echoed, the setter corrects it to 10 and notifies, the refresh moves the control to
  // 10, whose echo finds the owner unchanged.
  EXPECT_EQ(owner->levelSets, (std::vector<int>{15, 10}));
  EXPECT_EQ(owner->GetLevel(), 10);
  EXPECT_EQ(level->GetValue(), 10);
  // The handler ran once although the control changed twice: the correction to 10 arrives through
  // SetValue, which raises no event.
  EXPECT_EQ(TplOwner::HandlerCalls(), 1);
  EXPECT_EQ(owner->lastSender, level);

  // Setting by name goes through the same setter, so the binding sees it like a change made by the
  // user.
  level->GetIntrospectableAdapter()->SetProperty("Value", 7);  // a programmatic change echoes too
  EXPECT_EQ(owner->GetLevel(), 7);
}

TEST_F(SypStyle, RealControlBindsAndConnects) {
  TplOwner* owner = Build("TplMain", "Default", "Slider");
  auto* slider = Named<KORVidCtlSlider>(owner, "Slider");
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->GetValue(), 3);
  // The same path as with the test control, but through a control of the toolkit: the slide echoes
  // 8 once and raises one event. The refresh to 5 below adds an echo but no event.
  EXPECT_TRUE(slider->UserSlide(8));
  EXPECT_EQ(owner->levelSets, std::vector<int>{8});
  EXPECT_EQ(TplOwner::HandlerCalls(), 1);

  owner->SetLevelQuietly(5);
  owner->NotifyProperty("Level");
  EXPECT_EQ(slider->GetValue(), 5);
  EXPECT_EQ(owner->levelSets, (std::vector<int>{8, 5}));
  EXPECT_EQ(TplOwner::HandlerCalls(), 1);
}

TEST_F(SypStyle, ReadOnlyOwnerPropertyIsOneWay) {
  TplOwner* owner = Build();
  auto* count = Named<TplControl>(owner, "Count");
  // Count has no setter, so the control keeps 9 while the owner stays at 4, until the next
  // notification overwrites the control with the owner's value.
  count->SetValue(9);
  EXPECT_EQ(owner->count, 4);
  owner->count = 6;
  owner->NotifyProperty("Count");
  EXPECT_EQ(count->GetValue(), 6);
}

TEST_F(SypStyle, BindingsAndHandlersDoNothingOnceAnEndIsGone) {
  TplOwner* owner = Build();
  // Both controls are taken out so that either end can die first: count goes before the owner,
  // while level outlives it.
  TplControl* level = Detach(owner, "Level");
  TplControl* count = Detach(owner, "Count");
  Forget(count);
  owner->count = 8;
  owner->NotifyProperty("Count");  // its control is gone

  Forget(owner);
  level->UserSetValue(4);  // neither the binding nor the handler reaches the dead owner
  EXPECT_EQ(TplOwner::HandlerCalls(), 0);
  EXPECT_EQ(level->GetValue(), 4);
}

TEST_F(SypStyle, ConvertersCompareAndNegateOneWay) {
  TplOwner* owner = Build();
  auto* conv = Named<TplControl>(owner, "Conv");
  // At the start the tab is 0 and busy is false. The flag and the enable flag follow busy negated
  // and so are true; the visible flag follows a comparison on the tab, which fails for 0 and holds
  // for 2.
  EXPECT_TRUE(conv->GetFlag());
  EXPECT_FALSE(conv->GetVisibleFlag());
  EXPECT_TRUE(conv->GetEnableFlag());

  owner->tab = 2;
  owner->NotifyProperty("Tab");
  owner->busy = true;
  owner->NotifyProperty("Busy");
  EXPECT_TRUE(conv->GetVisibleFlag());
  EXPECT_FALSE(conv->GetEnableFlag());
  EXPECT_FALSE(conv->GetFlag());

  // Converted bindings are one way: these changes on the control must leave the owner's busy and
  // tab as they were.
  conv->SetFlag(true);
  conv->SetVisibleFlag(false);
  EXPECT_TRUE(owner->busy);
  EXPECT_EQ(owner->tab, 2);
}

TEST_F(SypStyle, MessageKeysFollowTheOwnerResourceChain) {
  TplOwner* owner = Build();
  auto* title = Named<TplControl>(owner, "Title");
  EXPECT_EQ(title->GetText(), "Hello from the owner");  // level 0 wins over its base
  EXPECT_EQ(title->GetShortHelp(), "Only in the base");
  EXPECT_EQ(Named<TplControl>(owner, "Untranslated")->GetText(), "Missing");

  EXPECT_EQ(title->GetLongHelp(), "First key");  // {@TitleKey}: the property holds a key
  // The binding reads the property first and then looks up what it holds as a key, so a new key
  // gives a new message. This one is found at level 1 of the chain.
  owner->titleKey = "OnlyBase";
  owner->NotifyProperty("TitleKey");
  EXPECT_EQ(title->GetLongHelp(), "Only in the base");
}

TEST_F(SypStyle, NestedControlGetsConstantsThenItsOwnStyleInItsOwnScope) {
  TplOwner* owner = Build();
  auto* gi = Named<TplFrame>(owner, "GIPresetEditor");
  auto* raster = Named<TplFrame>(owner, "PresetEditor");
  ASSERT_TRUE(gi && raster);
  // Each frame is complete before the owner is, and GI already has mode 2 when its own template is
  // done. With the style applied before the constants it would log mode 0.
  EXPECT_EQ(Log(), (std::vector<std::string>{"TplFrame:Default:mode 0", "TplFrame:GI:mode 2", "TplOwner:Default"}));

  // Names are kept per template: the same name gives one control in the owner's scope and another
  // in the frame's, and an inner name cannot be found from the owner.
  EXPECT_EQ(Named<TplControl>(owner, "Shared")->GetValue(), 99);
  EXPECT_EQ(Named<TplControl>(gi, "Shared")->GetValue(), 2);
  EXPECT_EQ(owner->TryRetrieveSypNamedObject("Holder"), nullptr);
  EXPECT_NE(gi->TryRetrieveSypNamedObject("Holder"), nullptr);
}

TEST_F(SypStyle, WidgetValuedPropertyIsPlacedOnceAtInstantiation) {
  TplOwner* owner = Build();
  auto* gi = Named<TplFrame>(owner, "GIPresetEditor");
  auto* raster = Named<TplFrame>(owner, "PresetEditor");
  EXPECT_EQ(gi->groupReads, 1);
  auto* holder = Named<KORVidWidget>(gi, "Holder");
  ASSERT_EQ(holder->GetChildCount(), 1);
  EXPECT_EQ(KORCast<TplControl>(holder->GetChild(0))->GetValue(), 2);  // read after Mode was set

  // A notification must not read the property again, since the getter would create another widget
  // and leave two in the frame.
  raster->NotifyProperty("GroupUI");
  EXPECT_EQ(raster->groupReads, 1);
  EXPECT_EQ(raster->GetChildCount(), 2);
}

TEST_F(SypStyle, PlacementAttributesGoToTheContainer) {
  TplOwner* owner = Build();
  auto* grid = Named<TplGrid>(owner, "Grid");
  // Cell was placed in row 3. BadCell has a row that is no int, so it gets 0 and a report, yet it
  // stays a child of the grid.
  EXPECT_EQ(grid->rows, (std::vector<int>{3, 0}));
  EXPECT_EQ(Named<TplControl>(owner, "Cell")->GetValue(), 1);
  EXPECT_EQ(Named<TplControl>(owner, "BadCell")->GetParentWidget(), grid);
  EXPECT_TRUE(_sink.Has("TplMain.sypstyle:12: row is not an int"));
}

TEST_F(SypStyle, SubTemplateAloneIsBuilt) {
  // The name is given with its extension here and without it in other tests; both forms must reach
  // the same style file.
  TplOwner* owner = Build("TplMain.sypstyle", "Default", "Small");
  EXPECT_EQ(owner->GetChildCount(), 1);
  EXPECT_EQ(Named<TplControl>(owner, "SmallOnly")->GetValue(), 7);
  // The default template always reports its bad row, so an empty sink also shows that nothing
  // outside the sub-template was processed.
  EXPECT_TRUE(_sink.Reports().empty());
}

TEST_F(SypStyle, LabelAttributeNamesTheControlByALabelWidgetOrAMessage) {
  TplOwner* owner = Build("TplMain.sypstyle", "Default", "Labels");
  // The label widget comes after the control it names.
  EXPECT_EQ(Named<TplControl>(owner, "Named")->GetLabelWidget(), Named<TplControl>(owner, "Caption"));
  // A label that names a widget sets the label widget and leaves the label text empty; a message
  // key does the reverse.
  EXPECT_TRUE(Named<TplControl>(owner, "Named")->GetLabel().IsEmpty());
  EXPECT_EQ(Named<TplControl>(owner, "Keyed")->GetLabel(), "Hello from the owner");
  EXPECT_EQ(Named<TplControl>(owner, "Keyed")->GetLabelWidget(), nullptr);
  EXPECT_TRUE(_sink.Reports().empty());
}

// The style name also serves as the test name, so it must be unique and consist of characters that
// GoogleTest accepts there. The report is compared in full, line number included, so moving lines
// in the style file means changing the cases.
struct BadTemplateCase {
  const char* style;
  const char* report;
};
// GoogleTest finds this overload by argument lookup and prints the style name instead of the raw
// bytes of the struct.
void PrintTo(const BadTemplateCase& iCase, std::ostream* oStream) { *oStream << iCase.style; }

class SypStyleBadTemplate : public SypStyle, public testing::WithParamInterface<BadTemplateCase> {};

TEST_P(SypStyleBadTemplate, ReportsFileAndLineAndBuildsTheRest) {
  TplOwner* owner = Build("TplBad", GetParam().style);
  // Stops the test unless there is exactly one report, because the next line indexes the list. The
  // message checks for an empty list itself, since it is evaluated when the count is wrong.
  ASSERT_EQ(_sink.Reports().size(), 1u) << (_sink.Reports().empty() ? "" : _sink.Reports()[0].condition);
  EXPECT_EQ(_sink.Reports()[0].condition, GetParam().report);
  // The control named After must exist despite the error, and the owner must still be told that
  // its template is complete, which makes it the last log entry.
  EXPECT_NE(Named<TplControl>(owner, "After"), nullptr);
  EXPECT_EQ(Log().back(), std::string("TplOwner:") + GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SypStyleBadTemplate,
    testing::Values(
        BadTemplateCase{"UnknownClass", "TplBad.sypstyle:4: unknown class KORVidCtlFoo"},
        BadTemplateCase{"UnknownProperty", "TplBad.sypstyle:8: unknown property Colour of TplControl"},
        BadTemplateCase{"UnknownOwnerProperty", "TplBad.sypstyle:11: unknown property Nope of TplOwner"},
        BadTemplateCase{"ConstantMismatch", "TplBad.sypstyle:14: type mismatch: \"abc\" is not a int for Value"},
        BadTemplateCase{"OperandMismatch", "TplBad.sypstyle:17: type mismatch: two is not a int for Tab"},
        BadTemplateCase{"BindingMismatch",
                        "TplBad.sypstyle:20: type mismatch: {Box} gives KORVidWidget, Value takes int"},
        BadTemplateCase{"MalformedBinding", "TplBad.sypstyle:23: malformed binding {Tab = 2}"},
        BadTemplateCase{"ReadOnlyProperty", "TplBad.sypstyle:26: read-only property Id of TplControl"},
        BadTemplateCase{"UnknownEvent", "TplBad.sypstyle:29: unknown event Pressed of TplControl"},
        BadTemplateCase{"UnknownHandler", "TplBad.sypstyle:32: unknown handler OnPressed of TplOwner"},
        BadTemplateCase{"UnknownNestedStyle", "TplBad.sypstyle:35: unknown style TplFrame/Nope"},
        BadTemplateCase{"PlaceNotWidget", "TplBad.sypstyle:39: type mismatch: Level is not a widget property"},
        BadTemplateCase{"SelfContaining", "TplBad.sypstyle:42: style SelfContaining contains itself"},
        BadTemplateCase{"UnknownLabel", "TplBad.sypstyle:47: unknown label Nope of TplControl"}),
    [](const testing::TestParamInfo<BadTemplateCase>& testCase) { return std::string(testCase.param.style); });

// The report is a prefix here because the malformed XML message goes on with text from the parser,
// after the opening bracket.
struct FailedApplyCase {
  const char* name;
  const char* file;
  const char* style;
  const char* subStyle;
  const char* report;  // prefix
};
void PrintTo(const FailedApplyCase& iCase, std::ostream* oStream) { *oStream << iCase.name; }

class SypStyleFailedApply : public SypStyle, public testing::WithParamInterface<FailedApplyCase> {};

TEST_P(SypStyleFailedApply, ReportsAndBuildsNothing) {
  auto* owner = new TplOwner();
  _created.push_back(owner);
  // Unlike an error inside a template, a failure to find or read the style returns false and
  // leaves no children.
  EXPECT_FALSE(owner->SetCustomStyle(GetParam().file, GetParam().style, GetParam().subStyle));
  EXPECT_EQ(owner->GetChildCount(), 0);
  // The owner is told of its template even when nothing was built, once and under the requested
  // style name.
  EXPECT_EQ(Log(), std::vector<std::string>{"TplOwner:" + std::string(GetParam().style)});
  ASSERT_EQ(_sink.Reports().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // report begins with the expected prefix.
  EXPECT_EQ(_sink.Reports()[0].condition.rfind(GetParam().report, 0), 0u) << _sink.Reports()[0].condition;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SypStyleFailedApply,
    testing::Values(
        FailedApplyCase{"MissingFile", "TplNoSuchFile", "Default", "", "TplNoSuchFile.sypstyle: style file not found"},
        FailedApplyCase{"MalformedXml", "TplMalformed", "Default", "", "TplMalformed.sypstyle:5: malformed XML ("},
        FailedApplyCase{"UnknownStyle", "TplMain", "Nope", "", "TplMain.sypstyle: no style Nope for TplOwner"},
        FailedApplyCase{"UnknownSubTemplate", "TplMain", "Default", "Nope",
                        "TplMain.sypstyle:3: no template Nope in style Default"}),
    [](const testing::TestParamInfo<FailedApplyCase>& testCase) { return std::string(testCase.param.name); });

// An owner of a subclass with a property of its own, sharing its base's styles.
class TplSubOwner : public TplOwner {
  KOR_DECLARE_METACLASS(TplSubOwner)
 public:
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder() {
    // Naming TplOwner as the base lets a style written for that class serve this one, with Level
    // inherited and Extra added.
    auto* builder = new KORSYPMetaClassBuilder("TplSubOwner", "TplOwner");
    builder->AddProperty<TplSubOwner>("Extra", &TplSubOwner::GetExtra);
    builder->SetCreateFunction([]() -> KORBaseUnknown* { return new TplSubOwner(); });
    return builder;
  }
  int GetExtra() const { return 42; }
};
KOR_DEFINE_METACLASS(TplSubOwner, TplOwner, "KORTest")
[[maybe_unused]] const bool kSubOwnerRegistered =
    (KORDictionary::Register("TplSubOwnerSYPMetaClassBuilder", &TplSubOwner::CreateSYPMetaClassBuilder), true);

class SypCompiledStyle : public SypStyle {
 protected:
  TplSubOwner* BuildSub(const char* iFile) {
    auto* owner = new TplSubOwner();
    _created.push_back(owner);
    owner->SetCustomStyle(iFile, "Default", "");
    return owner;
  }
  // Registers the text under the given file name, so a later Build with that name uses it without
  // a file on disk. Parsing again under the same name replaces the style for owners built
  // afterwards.
  static void Parse(const char* iFile, const char* iControl) {
    KORSYPStyleFile::Parse(
        iFile, std::string("<sypstyle><style class=\"TplOwner\" name=\"Default\"><TplControl name=\"") + iControl +
                   "\" Value=\"{Level}\"/></style></sypstyle>");
  }
};

// The style is compiled once; what it resolved for one owner's class must not serve another.
TEST_F(SypCompiledStyle, OneStyleServesOwnersOfDifferentClassesAndReportsAtEachUse) {
  KORSYPStyleFile::Parse("TplShared", R"(<sypstyle>
  <style class="TplOwner" name="Default">
    <TplControl name="Level" Value="{Level}"/>
    <TplControl name="Extra" Value="{Extra}"/>
  </style>
</sypstyle>)");
  // The order matters: the subclass comes after an owner that lacks Extra, and another such owner
  // after the subclass. Neither the failed nor the successful lookup may carry over to the next
  // class.
  TplOwner* base = Build("TplShared");
  TplSubOwner* sub = BuildSub("TplShared");
  TplOwner* baseAgain = Build("TplShared");
  EXPECT_EQ(Named<TplControl>(sub, "Extra")->GetValue(), 42);
  EXPECT_EQ(sub->GetTemplateInstance()->GetBindingCount(), 2u);
  for (TplOwner* owner : {base, baseAgain}) {
    // The control is built although its binding failed, so it keeps its initial 0 and Level is the
    // one binding left.
    EXPECT_EQ(Named<TplControl>(owner, "Extra")->GetValue(), 0);
    EXPECT_EQ(owner->GetTemplateInstance()->GetBindingCount(), 1u);
  }
  EXPECT_EQ(_sink.Reports().size(), 2u);
  // Extra stands on the fourth line of the text above, counting the opening tag as the first. The
  // report comes once for each of the two owners without that property, not once per compiled
  // style.
  EXPECT_EQ(_sink.Count("TplShared.sypstyle:4: unknown property Extra of TplOwner"), 2);

  // The owners share the style but not their bindings: two of them change and the third keeps its
  // 3.
  baseAgain->SetLevel(8);
  sub->SetLevel(9);
  EXPECT_EQ(Named<TplControl>(baseAgain, "Level")->GetValue(), 8);
  EXPECT_EQ(Named<TplControl>(sub, "Level")->GetValue(), 9);
  EXPECT_EQ(Named<TplControl>(base, "Level")->GetValue(), 3);
}

TEST_F(SypCompiledStyle, InstancesOfAFileParsedAgainKeepWorking) {
  Parse("TplReplaced", "First");
  TplOwner* before = Build("TplReplaced");
  Parse("TplReplaced", "Second");
  TplOwner* after = Build("TplReplaced");
  EXPECT_EQ(Named<TplControl>(after, "First"), nullptr);
  ASSERT_NE(Named<TplControl>(after, "Second"), nullptr);

  // An instance built before the second parse must go on working in both directions, so it may not
  // depend on the style that was replaced.
  auto* first = Named<TplControl>(before, "First");
  before->SetLevel(7);
  EXPECT_EQ(first->GetValue(), 7);
  first->UserSetValue(5);
  EXPECT_EQ(before->GetLevel(), 5);
  EXPECT_TRUE(_sink.Reports().empty());
}

TEST_F(SypCompiledStyle, ATwoWayBindingWhoseControlDiedFirstGoesWithItsOwner) {
  Parse("TplTwoWay", "Level");
  TplOwner* owner = Build("TplTwoWay");
  TplControl* level = Detach(owner, "Level");
  Forget(level);
  owner->SetLevel(6);  // the refresh finds its control gone
  EXPECT_EQ(owner->GetLevel(), 6);
  Forget(owner);  // its instance goes, and the binding must not reach the dead control
  EXPECT_TRUE(_sink.Reports().empty());
}

TEST_F(SypCompiledStyle, AControlEchoesOnlyThroughItsTwoWayBindings) {
  KORSYPStyleFile::Parse("TplMixed", R"(<sypstyle><style class="TplOwner" name="Default">
    <TplControl name="Mixed" Text="{@TitleKey}" Value="{Level}"/>
  </style></sypstyle>)");
  TplOwner* owner = Build("TplMixed");
  auto* mixed = Named<TplControl>(owner, "Mixed");
  // The text shows the message for a key, so writing it back would put a message where the key
  // belongs. The control has a two-way binding on Value as well, and that one must not carry the
  // text change along.
  mixed->SetText("typed");
  EXPECT_EQ(owner->titleKey, "Key1");
  mixed->UserSetValue(6);
  EXPECT_EQ(owner->levelSets, std::vector<int>{6});
}

TEST_F(SypCompiledStyle, TwoTwoWayBindingsOfAControlEchoOnceEachUntilTheirInstanceGoes) {
  KORSYPStyleFile::Parse("TplPair", R"(<sypstyle><style class="TplOwner" name="Default">
    <TplControl name="Pair" Value="{Level}" Text="{TitleKey}"/>
  </style></sypstyle>)");
  TplOwner* owner = Build("TplPair");
  auto* pair = Named<TplControl>(owner, "Pair");
  pair->UserSetValue(6);
  pair->SetText("Key2");
  // The change of text writes the title key alone; a second entry here would mean that it had
  // echoed the value too.
  EXPECT_EQ(owner->levelSets, std::vector<int>{6});
  EXPECT_EQ(owner->titleKey, "Key2");

  owner->SetCustomStyle("TplPair", "Default", "");  // the control stays, its bindings go
  pair->UserSetValue(7);
  pair->SetText("Key3");
  EXPECT_EQ(owner->levelSets, std::vector<int>{6});
  EXPECT_EQ(owner->titleKey, "Key2");
}

// Applies its owner's style again the first time it is set to 9, as a control that rebuilds its
// owner's page does: from inside the owner's refresh of the very bindings being replaced.
class TplRestyler : public KORVidWidget {
  KOR_DECLARE_METACLASS(TplRestyler)
 public:
  static KORSYPMetaClassBuilder* CreateSYPMetaClassBuilder() {
    auto* builder = new KORSYPMetaClassBuilder("TplRestyler", "KORVidWidget");
    builder->AddProperty<TplRestyler>("Value", &TplRestyler::GetValue, &TplRestyler::SetValue);
    builder->SetCreateFunction([]() -> KORBaseUnknown* { return new TplRestyler(); });
    return builder;
  }
  int GetValue() const { return _value; }
  // Keeps the value without notifying, so it never echoes by itself. While the first template is
  // built the level is 3 and nothing happens; 9 from a later refresh applies the style again.
  void SetValue(int iValue) {
    _value = iValue;
    auto* owner = KORCast<TplOwner>(GetParentWidget());
    if (iValue != 9 || !owner || owner->tab != 0) return;
    // Set before the style is applied, because the new template holds another control of this
    // class that is given 9 as well, and without this mark it could restyle again without end.
    owner->tab = 1;
    owner->SetCustomStyle("TplRestyled", "Default", "");
  }

 private:
  int _value = 0;
};
KOR_DEFINE_METACLASS(TplRestyler, KORVidWidget, "KORTest")
[[maybe_unused]] const bool kRestylerRegistered =
    (KORDictionary::Register("TplRestylerSYPMetaClassBuilder", &TplRestyler::CreateSYPMetaClassBuilder), true);

TEST_F(SypCompiledStyle, StyleAppliedAgainDuringARefreshStopsTheReplacedBindings) {
  KORSYPStyleFile::Parse("TplRestyled", R"(<sypstyle><style class="TplOwner" name="Default">
    <TplRestyler Value="{Level}"/><TplControl Value="{Level}"/><TplControl Value="{Level}"/>
  </style></sypstyle>)");
  TplOwner* owner = Build("TplRestyled");
  // Kept to be compared by address; it must not be dereferenced once the style has been applied
  // again.
  const KORSYPTemplateInstance* replaced = owner->GetTemplateInstance();
  // The restyling control comes first in the style, so two bindings of the old template still wait
  // for their refresh when that template is replaced.
  owner->SetLevel(9);
  EXPECT_EQ(owner->tab, 1);
  EXPECT_NE(owner->GetTemplateInstance(), replaced);
  EXPECT_EQ(owner->GetTemplateInstance()->GetBindingCount(), 3u);
  owner->SetLevel(4);  // the new bindings follow
  // New children are appended after the old ones, which stay, so the last child is a control of
  // the new template.
  EXPECT_EQ(KORCast<TplControl>(owner->GetChild(owner->GetChildCount() - 1))->GetValue(), 4);
  EXPECT_TRUE(_sink.Reports().empty());
}

// Writes the same name into a style and into a message, so one test can check both caches. The
// paths are looked up through the resource path, so both files must exist before the call.
void WriteCacheFixtures(const std::string& iChild) {
  std::ofstream(KORResourcePath::Find("styles/TplCache.sypstyle"))
      << "<sypstyle><style class=\"TplOwner\" name=\"Default\"><TplControl name=\"" << iChild
      << "\"/></style></sypstyle>";
  std::ofstream(KORResourcePath::Find("msg/en/TplCache.json")) << "{\"Which\": \"" << iChild << "\"}";
}
}  // namespace

class SypStyleInOwnProcess : public SypStyle {};

// Started with a resource path of one folder of its own, where it writes.
TEST_F(SypStyleInOwnProcess, FilesAreParsedOncePerProcess) {
  VQM_NEEDS_OWN_PROCESS("VQM_RESOURCE_PATH");
  const std::filesystem::path root = KORResourcePath::GetDirectories().front();
  // Checked before anything is written, so that a run with another resource path stops instead of
  // overwriting files there.
  ASSERT_EQ(root.filename(), "parse-cache") << "the files are rewritten: a folder of its own";
  std::filesystem::create_directories(root / "styles");
  std::filesystem::create_directories(root / "msg/en");
  // Created empty first, because WriteCacheFixtures looks the files up rather than building their
  // paths.
  std::ofstream(root / "styles/TplCache.sypstyle").close();
  std::ofstream(root / "msg/en/TplCache.json").close();
  WriteCacheFixtures("First");
  EXPECT_NE(Named<TplControl>(Build("TplCache"), "First"), nullptr);
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCache", "Which", ""), "First");
  // The files on disk change, but the process must go on using what it parsed first.
  WriteCacheFixtures("Second");
  // Asked for with the extension this time: both spellings must lead to the same cached style, or
  // Second would appear.
  TplOwner* again = Build("TplCache.sypstyle");
  EXPECT_NE(Named<TplControl>(again, "First"), nullptr);
  EXPECT_EQ(Named<TplControl>(again, "Second"), nullptr);
  EXPECT_EQ(KORMsgCatalog::BuildMessage("TplCache", "Which", ""), "First");
}

// Started with a resource path of one folder of its own, where it writes a file nobody may read;
// as root the check runs as nobody, for whom the permissions hold.
TEST_F(SypStyleInOwnProcess, AnUnreadableFileIsReportedAsUnreadableNotAsMalformed) {
  VQM_NEEDS_OWN_PROCESS("VQM_RESOURCE_PATH");
  const std::filesystem::path root = KORResourcePath::GetDirectories().front();
  ASSERT_EQ(root.filename(), "unreadable-style") << "the file is rewritten: a folder of its own";
  std::filesystem::create_directories(root / "styles");
  const std::filesystem::path file = root / "styles/TplLocked.sypstyle";
  // The temporary stream closes at the end of the statement, so the text is written before the
  // permissions are taken away.
  std::ofstream(file) << "<sypstyle/>";
  // The folders are opened to everybody so that the child can still reach the file after changing
  // its user; the file itself must be the one thing it cannot read.
  std::filesystem::permissions(root, std::filesystem::perms::all);
  std::filesystem::permissions(root / "styles", std::filesystem::perms::all);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // The change of user cannot be undone, so it happens in a child and the parent keeps its rights
  // for the clean-up.
  const pid_t pid = fork();
  if (pid == 0) {
    // The group goes first, since a process that has given up root may no longer change it. Exit
    // code 100 sets a failed change of user apart from the results of the check.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    KORCapturingFailureSink sink;
    Build("TplLocked");
    // The exit code carries the result to the parent: 0 for a report that the file cannot be read,
    // 2 for one that calls it malformed, 1 for neither. Leaving with _exit keeps the child from
    // running the exit handlers and the rest of the tests it inherited.
    for (const KORFailureReport& report : sink.Reports()) {
      if (report.condition.find("malformed") != std::string::npos) _exit(2);
      if (report.condition.find("TplLocked.sypstyle: cannot be read") != std::string::npos) _exit(0);
    }
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A child killed by a signal has no meaningful exit code, so a normal exit is checked first.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Removing a file needs write access to its folder, not to the file, so the missing permissions
  // do not prevent it.
  std::filesystem::remove(file);
}
