/*
 * Checks how cost items travel from a page script's JSON text to the caller: the text is parsed
 * into items with trimmed prices, the items become a null-ended list of heap records, and GetThuEx
 * joins both steps behind a browser form. That form is a fake whose codes and script result are
 * set before the call and whose recorded calls are read after it. A list that comes back goes to
 * FreeThu.
 */
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "webdesk/JsonReader.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreBrowser.h"
#include "webdesk/lookups/CostIndicators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
webdesk_abi::GetThuEx GetThuEx;
webdesk_abi::FreeThu FreeThu;
}

namespace {

// One item object of a page script's result, with the price as the page shows it.
QString ThuObject(const QString& cislo, const QString& nazev, const QString& cena) {
  // One arg call fills in the three texts, so a percent sign in one is not taken for a place
  // marker. They are not escaped: a quote or backslash would break the JSON.
  return QStringLiteral("{\"cislo\":\"%1\",\"nazev\":\"%2\",\"cena\":\"%3\"}").arg(cislo, nazev, cena);
}

QString ThuArray(const QStringList& objects) { return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']'); }

TEST(CostIndicatorsTest, ItemsLoseTheirQuotesAndThePriceItsLeadingBarsAndBlanks) {
  TipwJSON json;
  const std::vector<TVytezovaneThu> items =
      ReadThuItems(json, ThuArray({ThuObject("801-1", "Budovy pro bydlení", QStringLiteral("|\u00A0 12\u00A0500 Kč")),
                                   ThuObject("801-2", "Garáže", " | 9 800")}));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].cislo, "801-1");
  EXPECT_EQ(items[0].nazev, "Budovy pro bydlení"_cp);
  // Only the leading bars and blanks go; the no-break space between the digits stays.
  EXPECT_EQ(items[0].cena, "12\xA0" "500 K\xE8");
  EXPECT_EQ(items[1].cena, "9 800");

  // The reader is the one used above, so its two earlier items must not show up again when the
  // text is null, an object, cut short or absent.
  for (const QString& none : {QStringLiteral("null"), QStringLiteral("{}"), QStringLiteral("[1,"), QString()})
    EXPECT_TRUE(ReadThuItems(json, none).empty()) << none.toStdString();
  EXPECT_EQ(TrimThuPrice("||  \xA0"), "");
}

// Empty texts become null pointers, but a record whose texts are all empty still takes its slot,
// so the first null slot marks the end. Two records therefore need three pointers.
TEST(CostIndicatorsTest, RecordsCarryNullForEmptyTextsAndAreFreedSlotBySlot) {
  TTHUItem** list = HandOverThu({{"1", "", "100"}, {"", "", ""}});
  ASSERT_TRUE(WebDeskOwns(list));
  EXPECT_EQ(WebDeskBlockSize(list), 3 * sizeof(TTHUItem*));
  EXPECT_STREQ(list[0]->cislo, "1");
  EXPECT_EQ(list[0]->nazev, nullptr);
  EXPECT_EQ(list[1]->cena, nullptr);
  EXPECT_EQ(list[2], nullptr);
  // The record and one of its texts are noted now, because they cannot be reached through the list
  // once it is freed.
  TTHUItem* first = list[0];
  char* text = first->cena;
  EXPECT_EQ(FreeThu(list), 0);
  EXPECT_FALSE(WebDeskOwns(list));
  EXPECT_FALSE(WebDeskOwns(first));
  EXPECT_FALSE(WebDeskOwns(text));
  EXPECT_EQ(FreeThu(nullptr), 0);
}

// The cadastre form as GetThuEx sees it: the page opened and the script's canned result.
class RtsPage : public TCadastreBrowser {
 public:
  // The canned answer is written even when the canned code reports a failure, so a caller must go
  // by the code first.
  int ExecuteScriptWait(const QString& script, QString& answer) override {
    scripts.push_back(script);
    answer = result;
    return scriptResult;
  }
  int NavigateWait(const QString& url, const QString& failureText) override {
    addresses.push_back(url);
    failures.push_back(failureText);
    return navigation;
  }
  bool StopRequested() const override { return false; }
  void Log(const QString&) override {}
  void PrepareRun() override { events.push_back("prepared"); }
  void SetWorkingText(const QString& text) override { workingText = text; }
  bool MainBrowserVisible() const override { return false; }
  void ShowIdentityPrompt() override {}
  void EndIdentityPrompt(bool) override {}
  int LoadCaptcha(TMemoryStream&) override { return -1; }
  bool AskCaptchaCode() override { return false; }
  QString TypedCaptchaCode() const override { return {}; }
  TKnParkedTargets& ParkedTargets() override { return parked; }
  void ClearStopRequest() override {}
  void HideForm() override { events.push_back("hidden"); }
  bool RunManualMode(bool) override { return false; }
  void ShowTitleDeedPanel() override {}
  void SetDeedLabel(TKnDeedLabel, const QString&) override {}
  void ShowMainBrowser() override {}
  void OfferMapStore() override {}
  void AwaitStopRequest() override {}
  bool StoredMap(AnsiString&, QString&) override { return false; }
  void EndMapStore() override {}

  TKnParkedTargets parked;
  QString result;
  int scriptResult = 0;
  int navigation = 0;
  std::vector<QString> scripts, addresses, failures;
  std::vector<std::string> events;
  QString workingText;
};

// Routes browser access to the fixture's own page. The lambda captures this, so the earlier access
// has to be put back before the fixture is destroyed; TearDown does that.
class ThuByNumberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetOutsideSiteRoot(OutsideSite::CostIndicators, "https://rts.test");
    previous_ = SetCadastreBrowserAccess([this](bool) { return &page; });
  }
  void TearDown() override {
    SetCadastreBrowserAccess(previous_);
    SetOutsideSiteRoot(OutsideSite::CostIndicators, "");
  }

  RtsPage page;
  MessageSink messages;
  TCadastreBrowserAccess previous_;
};

TEST_F(ThuByNumberTest, ReadsEveryItemOfTheNumberedPageIntoAListWithItsNullSlot) {
  page.result = ThuArray({ThuObject("801-1", "Rodinné domy", QStringLiteral("|\u00A012 500")),
                          ThuObject("801-2", "Bytové domy", "14 100"), ThuObject("801-3", "Garáže", "6 400")});
  // The address of a local gives a list pointer that is not null and is never dereferenced, so the
  // test can see that GetThuEx replaced it.
  int mark = 0;
  auto** old = reinterpret_cast<TTHUItem**>(&mark);
  TTHUItem** list = old;
  EXPECT_EQ(GetThuEx(&list, 801), 3);
  EXPECT_EQ(page.addresses, std::vector<QString>{"https://rts.test/App/RTS-Data/THU801"});
  EXPECT_EQ(page.failures.front(), "Nepodařilo se načíst stránky pro získání cen THU RTS");
  EXPECT_EQ(page.workingText, QStringLiteral("Načítají se stránky RTS ..."));
  EXPECT_EQ(page.scripts, std::vector<QString>{QLatin1String(kThuPanelsScript)});
  EXPECT_EQ(page.events, (std::vector<std::string>{"prepared", "hidden"}));
  ASSERT_NE(list, old);
  EXPECT_EQ(WebDeskBlockSize(list), 4 * sizeof(TTHUItem*));
  EXPECT_STREQ(list[0]->cena, "12 500");
  // The literal is split because the last e is a hex digit and would be read as part of the
  // escape.
  EXPECT_STREQ(list[2]->nazev, "Gar\xE1\x9E" "e");
  EXPECT_EQ(list[3], nullptr);
  EXPECT_TRUE(messages.Shown().empty());
  FreeThu(list);
}

TEST_F(ThuByNumberTest, EveryFailureHidesTheFormAndLeavesTheListNull) {
  // A navigation code other than 0 gives -2 without a message, be it -10 or 2; those rows carry
  // "[]", which would lead to 100 if the script's text were still read. A failed script gives -10.
  // Only the missing element and the empty array bring up a message.
  struct Case {
    const char* what;
    int navigation, script;
    QString result;
    int answer;
    const char* message;
  } cases[] = {
      {"page not opened", -10, 0, "[]", -2, nullptr},
      {"stopped", 2, 0, "[]", -2, nullptr},
      {"script failed", 0, -2, "", -10, nullptr},
      {"element missing", 0, 0, "null", 0, "Zadaná tada THU se nenalezena."},
      {"no item", 0, 0, "[]", 100, "Žádné THU nenalezeno."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int mark = 0;
    // The cases share one page, so its events are emptied; otherwise "hidden" from the case before
    // could satisfy the check.
    page.events.clear();
    page.navigation = c.navigation;
    page.scriptResult = c.script;
    page.result = c.result;
    MessageSink shown;
    auto** list = reinterpret_cast<TTHUItem**>(&mark);
    EXPECT_EQ(GetThuEx(&list, 5), c.answer);
    // Written null first: 100 without a list is told from 100 items with one.
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(page.events.back(), "hidden");
    if (c.message) {
      ASSERT_EQ(shown.Shown().size(), 1u);
      EXPECT_EQ(shown.Shown()[0].text, cp1250::FromUtf8(c.message));
      EXPECT_EQ(shown.Shown()[0].caption, "Upozornění"_cp);
    } else {
      EXPECT_TRUE(shown.Shown().empty());
    }
  }
}

// The count 100 is also the code for no item, so only the list tells them apart. Here it has 101
// slots: the last item at 99 and the null at 100.
TEST_F(ThuByNumberTest, AHundredItemsComeWithTheirList) {
  QStringList objects;
  for (int i = 1; i <= 100; ++i) objects << ThuObject(QString::number(i), "x", "1");
  page.result = ThuArray(objects);
  TTHUItem** list = nullptr;
  EXPECT_EQ(GetThuEx(&list, 1), 100);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list[99]->cislo, "100");
  EXPECT_EQ(list[100], nullptr);
  FreeThu(list);
}

}  // namespace
