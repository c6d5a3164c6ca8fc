// Templates and message catalogs that are damaged or hostile: each is refused with a report
// naming its file, builds nothing and never takes the process down.
#include <gtest/gtest.h>

#include <string>

#include "../../platform/kor/src/KORSYPStyleFile.h"
#include "kor/KORCapturingFailureSink.h"
#include "kor/KORMsgCatalog.h"
#include "kor/KORVidCtl.h"
#include "kor/KORVidCtlSlider.h"

namespace {

// Nothing is added between the copies, so any line break in the built file comes from iText
// itself.
std::string Repeated(const std::string& iText, int iCount) {
  std::string text;
  for (int i = 0; i < iCount; ++i) text += iText;
  return text;
}

// All opening tags come first, then as many closing ones, so the elements nest and the result
// stays on one line: Nested(2) gives two widgets, one inside the other.
std::string Nested(int iDepth) { return Repeated("<KORVidWidget>", iDepth) + Repeated("</KORVidWidget>", iDepth); }

std::string StyleFile(const std::string& iContent) {
  return "<sypstyle><style class=\"KORVidCtl\" name=\"Default\">" + iContent + "</style></sypstyle>";
}

// Looks for iText anywhere in a condition, so a test may give just the part it is about.
bool AnyReportHas(const KORCapturingFailureSink& iSink, const std::string& iText) {
  for (const KORFailureReport& report : iSink.Reports())
    if (report.condition.find(iText) != std::string::npos) return true;
  return false;
}

// Parses the file under its own name and applies its Default style to a fresh control.
class HostileTemplate : public testing::Test {
 protected:
  void TearDown() override { _owner->Release(); }
  // What Parse() returns is not looked at: a refused file has to show as SetCustomStyle() failing.
  // Both calls need the same file name, since the style is looked up under it.
  bool Apply(const std::string& iFileName, const std::string& iContent) {
    KORSYPStyleFile::Parse(iFileName, iContent);
    return _owner->SetCustomStyle(iFileName.c_str(), "Default");
  }
  // A raw pointer holding the creation reference, which TearDown() releases even when an ASSERT
  // ended the test early. Each test gets a fresh fixture, and so a control without children.
  KORVidCtl* _owner = new KORVidCtl();
  KORCapturingFailureSink _sink;
};

}  // namespace

TEST_F(HostileTemplate, AFilePastACapIsRefusedWholeNamingTheFile) {
  struct Case {
    const char* file;
    std::string content;
    std::string fault;
  };
  // One character past the cap, the shortest name that must be refused.
  const std::string longName(KORSYPStyleFile::kMaxAttributeLength + 1, 'x');
  const Case cases[] = {
      {"TplDeep", StyleFile(Nested(30000)), "TplDeep.sypstyle:1: nested deeper than 64 levels"},
      {"TplMany", StyleFile(Repeated("<KORVidWidget/>\n", 10001)), "TplMany.sypstyle:9999: more than 10000 elements"},
      {"TplLongAttribute", StyleFile("<KORVidWidget name=\"" + longName + "\"/>"),
       "TplLongAttribute.sypstyle:1: attribute name longer than 4096 characters"},
      {"TplLarge", StyleFile("<!--" + std::string(KORSYPStyleFile::kMaxFileSize, ' ') + "-->"),
       "TplLarge.sypstyle: larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The cases share one sink: without this, a failing case would print the first report of an
    // earlier one. The control is shared too, so a child wrongly built by one case also fails the
    // cases after it.
    _sink.Clear();
    EXPECT_FALSE(Apply(c.file, c.content));
    EXPECT_EQ(_owner->GetChildCount(), 0);
    EXPECT_TRUE(AnyReportHas(_sink, c.fault)) << (_sink.Reports().empty() ? "" : _sink.Reports()[0].condition);
  }
}

TEST_F(HostileTemplate, AFileJustWithinTheCapsBuilds) {
  // <sypstyle> and <style> take the first two of the 64 levels.
  EXPECT_TRUE(Apply("TplAtTheCaps", StyleFile(Nested(62))));
  EXPECT_TRUE(_sink.Reports().empty());
  ASSERT_EQ(_owner->GetChildCount(), 1);
}

TEST_F(HostileTemplate, StylesOfNestedControlsStopAtTheDepthCap) {
  // Each style holds a control of the next: as deep as the element cap allows, with no cycle.
  std::string styles;
  // 4000 styles with one control each, the closing style and the root make 8002 elements, under
  // the cap of 10000. The file itself is only three levels deep, so the depth can come only from
  // applying one style inside another.
  const int chain = 4000;
  for (int i = 0; i < chain; ++i) {
    styles += "<style class=\"KORVidCtl\" name=\"" + std::string(i == 0 ? "Default" : "S" + std::to_string(i)) +
              "\"><KORVidCtl style=\"S" + std::to_string(i + 1) + "\"/></style>\n";
  }
  // Ends the chain with an empty style, so the last control's style "S4000" exists and no missing
  // style gets in the way of the depth report.
  styles += "<style class=\"KORVidCtl\" name=\"S" + std::to_string(chain) + "\"/>";
  Apply("TplChain", "<sypstyle>" + styles + "</sypstyle>");
  EXPECT_TRUE(AnyReportHas(_sink, "widgets nested deeper than 64 levels"))
      << (_sink.Reports().empty() ? "" : _sink.Reports()[0].condition);
  int depth = 0;
  // Every style holds a single control, so following child 0 walks the whole tree. The owner
  // itself is not counted: 64 is the number of widgets below it.
  for (KORVidWidget* widget = _owner; widget->GetChildCount() > 0; widget = widget->GetChild(0)) ++depth;
  EXPECT_EQ(depth, 64);
}

TEST_F(HostileTemplate, AnIntegerAttributePastTheIntRangeIsRefusedNotWrapped) {
  // The minimum does not fit in 64 bits either. The maximum is 2 to the power of 32 plus 2, which
  // would turn into a believable 2 if it were cut to 32 bits.
  Apply("TplOverflow",
        StyleFile("<KORVidCtlSlider name=\"S\" Minimum=\"-99999999999999999999\" Maximum=\"4294967298\"/>"));
  auto* slider = KORCast<KORVidCtlSlider>(_owner->TryRetrieveSypNamedObject("S"));
  ASSERT_TRUE(slider);
  // A refused attribute leaves the slider's own range of 0 to 100 in place, and the slider is
  // still built.
  EXPECT_EQ(slider->GetMinimum(), 0);
  EXPECT_EQ(slider->GetMaximum(), 100);
  EXPECT_TRUE(AnyReportHas(_sink, "\"-99999999999999999999\" is not a int for Minimum"));
  EXPECT_TRUE(AnyReportHas(_sink, "\"4294967298\" is not a int for Maximum"));
}

TEST(HostileMsgCatalog, AFileWithAFaultIsRefusedWholeAndItsTextsFallBack) {
  struct Case {
    const char* catalog;
    const char* key;
    std::string report;
  };
  const Case cases[] = {
      {"TplHugeNumber", "Good", "msg/en/TplHugeNumber.json:3: malformed message catalog"},
      {"TplDuplicateKey", "Other", "msg/en/TplDuplicateKey.json:1: $: key \"Greeting\" appears twice; not used"},
      {"TplDeep", "Good", "msg/en/TplDeep.json:1: $.Deep[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalog);
    KORCapturingFailureSink sink;
    // Each catalog is asked twice, for a key of its own and for "Greeting", yet one report is
    // expected: the refusal has to be remembered, not found again at each lookup.
    EXPECT_EQ(KORMsgCatalog::BuildMessage(c.catalog, c.key, "default"), "default");
    EXPECT_EQ(KORMsgCatalog::BuildMessage(c.catalog, "Greeting", "default"), "default");
    ASSERT_EQ(sink.Reports().size(), 1u);
    // rfind() with position 0 matches only at the start, so the condition may go on after the
    // expected text, as it does when a long path is cut short in the table.
    EXPECT_EQ(sink.Reports()[0].condition.rfind(c.report, 0), 0u) << sink.Reports()[0].condition;
  }
}
