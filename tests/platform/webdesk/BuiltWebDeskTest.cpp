#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDesk.h"
#include "platform/webdesk/WebDeskEnvironment.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The names the library defines for the dynamic loader, as binutils lists them.
std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
  std::set<std::string> names;
  FILE* listing = popen(("nm -D --defined-only '" + library + "'").c_str(), "r");
  if (!listing) return names;
  char line[512];
  while (std::fgets(line, sizeof line, listing)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto blank = text.rfind(' ');
    if (blank != std::string::npos) names.insert(text.substr(blank + 1));
  }
  pclose(listing);
  return names;
}

class BuiltWebDeskTest : public testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir.File("registry"));
    TWebDeskEnvironment environment;
    environment.libraryPath = WEBDESK_BUILT;
    environment.runtimePath = dir.Write("runtime/QtWebEngineProcess", "");
    previous = SetWebDeskEnvironment(environment);
  }
  void TearDown() override {
    SetWebDeskEnvironment(previous);
    SetRegistryFolder("");
  }

  TempDir dir;
  MessageSink messages;
  TWebDeskEnvironment previous;
};

TEST_F(BuiltWebDeskTest, TheProgramReadsTheBuiltLibrarysVersion) {
  AnsiString version;
  EXPECT_EQ(WebDeskVerze(version), 0);
  EXPECT_EQ(version, "1.97");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(BuiltWebDeskTest, AnExportOfALaterStageIsMissingAndTheUserWarnedAsForAnOlderLibrary) {
  EXPECT_EQ(Xls2CSV_ODBC("a.xls", "a.csv", "List1"), kWebDeskMissing);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Knihovna WebDesk (libwebdesk.so) je poškozená nebo zastaralá.\nV případě přetrvávajících problémů "
            "přeinstalujte program nebo kontaktujte technickou podporu."_cp);
}

TEST_F(BuiltWebDeskTest, OnlyTheExportsAreVisibleToTheLoader) {
  const std::set<std::string> expected = {"WebDeskVerze", "ShowBrowser", "_FWebDeskRE", "_FWebDeskCar", "_FWebDeskSimple",
                                          "_FWebDeskKN", "_FCaptcha", "_XLSDM", "_PDFViewer"};
  EXPECT_EQ(DefinedDynamicSymbols(WEBDESK_BUILT), expected);
}

}  // namespace
