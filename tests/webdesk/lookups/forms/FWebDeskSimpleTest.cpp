/*
 * Drives the lookup window through its exports, and in some tests through the form itself, with a
 * fake browser control in place of the engine and the network. An export blocks in a modal loop,
 * so a test first arms a OnceShown step and then calls the export; the step sets canned answers
 * and clicks, and the results are checked after the export returns. The window is one global
 * object that lives on from test to test, so SetUp clears what the fake recorded. The tests of
 * waiting call the form directly and create it if no earlier test has.
 */
#include "LookupFakeBrowser.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"
#include "webdesk/MessageWaits.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/lookups/CostIndicators.h"
#include "webdesk/lookups/ForestStands.h"
#include "webdesk/lookups/forms/FWebDeskSimple.h"
#include "Shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

extern "C" {
// These are function declarations, not variables: webdesk_abi supplies function types, so the
// signatures used here come from the shared header and a changed parameter shows up when the tests
// are compiled.
webdesk_abi::GetMapyCz GetMapyCz;
webdesk_abi::FreeMapyCz FreeMapyCz;
webdesk_abi::GetThu GetThu;
webdesk_abi::FreeThu FreeThu;
webdesk_abi::GetUHUL GetUHUL;
webdesk_abi::FreeUHUL FreeUHUL;
}

namespace {

// The cast holds because SetUpTestSuite installs the maker of the fake before a form is created.
// FWebDeskSimple must exist when this is called.
LookupFakeBrowser& Browser() { return *static_cast<LookupFakeBrowser*>(FWebDeskSimple->EdgeBrowser1); }

// Runs the step once the lookup window is shown and its start page has loaded (or at once
// when the window is already idle), inside the export's modal loop.
class OnceShown {
 public:
  // The step cannot simply follow the export call, which returns when the window is done, so a
  // timer polls from within the modal loop. The object must be created before the export is called
  // and must outlive the call.
  explicit OnceShown(std::function<void(TFWebDeskSimple&)> step) : step_(std::move(step)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // The window may be left over from an earlier test, so being visible and idle is not enough:
      // SetUp emptied the navigated list, and an entry in it shows that this run has asked for its
      // own start page.
      if (done || !FWebDeskSimple || !FWebDeskSimple->isVisible() || FWebDeskSimple->Navigating ||
          FWebDeskSimple->StartTimer->isActive() || Browser().navigated.empty())
        return;
      // Stopping the timer makes the step run once. The flag stays set for the test, which asserts
      // it to be sure that the checks inside the step were reached at all.
      done = true;
      timer_.stop();
      step_(*FWebDeskSimple);
    });
    timer_.start(20);
  }
  bool done = false;

 private:
  std::function<void(TFWebDeskSimple&)> step_;
  QTimer timer_;
};

void Look(TFWebDeskSimple& form, const char* name) {
  // Laid out as the user would see it, not before the pending layout requests.
  QTest::qWait(50);
  SaveShot(form.grab(), QStringLiteral("webdesk-lookup-%1.png").arg(QLatin1String(name)));
}

class FWebDeskSimpleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The maker has to be in place before the first form is created, since the form keeps the
    // control it was built with for the whole suite.
    SetEdgeBrowserMakerForTests([](QWidget* parent) -> TEdgeBrowser* { return new LookupFakeBrowser(parent); });
    for (OutsideSite site : {OutsideSite::CostIndicators, OutsideSite::ForestNli, OutsideSite::ForestUhul,
                             OutsideSite::MapService, OutsideSite::MapApi})
      SetOutsideSiteRoot(site, "https://site.test");
  }
  static void TearDownTestSuite() {
    delete FWebDeskSimple;
    SetEdgeBrowserMakerForTests(nullptr);
    for (OutsideSite site : {OutsideSite::CostIndicators, OutsideSite::ForestNli, OutsideSite::ForestUhul,
                             OutsideSite::MapService, OutsideSite::MapApi})
      SetOutsideSiteRoot(site, "");
  }
  void SetUp() override {
    // The first test finds no window yet. Later ones reuse it, and a leftover answer, hold or
    // script count would change their result; the script count also sets the number of the next
    // script.
    if (FWebDeskSimple) {
      Browser().answers.clear();
      Browser().scripts.clear();
      Browser().navigated.clear();
      Browser().privatePages.clear();
      Browser().hold = false;
      Browser().silent = false;
      Browser().failScript = false;
    }
  }

  MessageSink messages;
};

// Builds the JSON that the price script would return, numbered from 1: PriceGrid(2) gives the
// items 801-1 and 801-2 with the prices "| 1 000" and "| 2 000". The bar before the price belongs
// to the input, and the form is expected to drop it.
QString PriceGrid(int rows) {
  QStringList objects;
  for (int i = 1; i <= rows; ++i)
    objects << QStringLiteral(R"({"cislo":"801-%1","nazev":"Položka %1","cena":"| %1 000"})").arg(i);
  return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}

TEST_F(FWebDeskSimpleTest, ThePricePanelShowsNineSlotsAndTheChosenEditedPriceIsHandedOver) {
  OnceShown choose([](TFWebDeskSimple& form) {
    // The key is a piece of the script's text, not a name: the fake gives this answer to a script
    // that contains "rts-grid".
    Browser().answers.emplace_back(QStringLiteral("rts-grid"), PriceGrid(12));
    form.RTSParseButton->click();
    Look(form, "rts");
    // Index 2 is the third slot, item 801-3 with the price 3 000. The changed text shows that the
    // price handed over is taken from the edit box and not from the parsed grid.
    form.PolozkaEdit[2]->setText(QStringLiteral("3 333"));
    form.PolozkaButton[2]->click();
  });
  TTHUItem** list = nullptr;
  EXPECT_EQ(GetThu(&list), 1);
  ASSERT_TRUE(choose.done);
  TFWebDeskSimple& form = *FWebDeskSimple;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Internetový prohlžeč"));
  EXPECT_EQ(Browser().navigated.front(), "https://site.test/App/RTS-Data/THU1");
  EXPECT_TRUE(form.RTSPanel->isVisibleTo(&form));
  EXPECT_FALSE(form.UHULPanel->isVisibleTo(&form));
  EXPECT_FALSE(form.MapyCzPanel->isVisibleTo(&form));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Načteno více položek, mimo předpokládané číselníky."_cp);
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(form.PolozkaPanel[k]->isVisibleTo(&form)) << k;
  EXPECT_EQ(form.PolozkaLabel[8]->text(), "801-9");
  EXPECT_EQ(form.PolozkaEdit[0]->text(), "1 000");
  EXPECT_EQ(form.PolozkaMemo[1]->toPlainText(), QStringLiteral("Položka 2"));
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list[0]->cislo, "801-3");
  EXPECT_EQ(std::string(list[0]->nazev), cp1250::FromUtf8("Položka 3"));
  EXPECT_STREQ(list[0]->cena, "3 333");
  EXPECT_EQ(list[1], nullptr);
  FreeThu(list);
}

TEST_F(FWebDeskSimpleTest, FewerPricesHideTheOtherSlotsAndNoPriceOrAClosedWindowChoosesNothing) {
  OnceShown read([](TFWebDeskSimple& form) {
    Browser().answers.emplace_back(QStringLiteral("rts-grid"), PriceGrid(2));
    form.RTSParseButton->click();
    EXPECT_TRUE(form.PolozkaPanel[1]->isVisibleTo(&form));
    EXPECT_FALSE(form.PolozkaPanel[2]->isVisibleTo(&form));
    // Without canned answers the fake replies "null", which leads to the second message.
    Browser().answers.clear();
    // The page has no grid: its script answers "null".
    form.RTSParseButton->click();
    form.close();
  });
  TTHUItem** list = nullptr;
  EXPECT_EQ(GetThu(&list), 1);
  ASSERT_TRUE(read.done);
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, "Zadaná tada THU se nenalezena."_cp);
  EXPECT_EQ(messages.Shown()[1].text, "Žádné ceny nenalezeny."_cp);
  ASSERT_NE(list, nullptr);
  // Closing the window still yields a count of 1 and one item, whose three fields are null. A
  // caller therefore has to look at the fields, not at the count, to learn whether a price was
  // chosen.
  EXPECT_EQ(list[0]->cislo, nullptr);
  EXPECT_EQ(list[0]->nazev, nullptr);
  EXPECT_EQ(list[0]->cena, nullptr);
  FreeThu(list);
}

const char* const kStoreysAnswer =
    R"([{"etaz":["Etáž:","1","Parc. plocha etáže:","0,125","Obmýtí/obnovní doba:","110/20"],"hlavicka":["","45","7"],)"
    R"("porost":[["smrk","SM","100","","","","12",""]],"zalesneni":[["modřín","x","MD","0,05"]]}])";

TEST_F(FWebDeskSimpleTest, TheForestPanelAddsTheStandsOnceAndClosesWhenNoMoreAreWanted) {
  OnceShown add([](TFWebDeskSimple& form) {
    Look(form, "forest");
    // Nothing on the page yet.
    form.ParseEtazButton->click();
    // Three different scripts are answered, each recognised by its key. The fake takes the first
    // key that matches, so the order would matter if one script contained two of them.
    Browser().answers = {{QStringLiteral("HkD04_H"), QStringLiteral("\"PSK\"")},
                         {QStringLiteral("tab_names"),
                          QStringLiteral(R"(["Oddělení:","12","Dílec:","a","Porost:","3"])")},
                         {QStringLiteral("uhul[idx]"), QString::fromUtf8(kStoreysAnswer)}};
    form.ZalesneniCheckBox->setChecked(true);
    form.ParseEtazButton->click();
    // The second click reads the same page again, to show that a stand already taken is not added
    // twice.
    form.ParseEtazButton->click();
  });
  // One answer is queued for each of the three messages: the error about the empty page, the
  // question after the first reading, and the question after the second, where No ends the
  // selection and closes the window.
  messages.Answer(IDYES);
  messages.Answer(IDYES);
  messages.Answer(IDNO);
  TUHULItem** list = nullptr;
  EXPECT_EQ(GetUHUL(&list), 1);
  ASSERT_TRUE(add.done);
  EXPECT_EQ(Browser().navigated.front(), "https://site.test/DsNli/Lho/");
  ASSERT_EQ(messages.Shown().size(), 3u);
  EXPECT_EQ(messages.Shown()[0].text, "Nepodařilo se získat žádný porost!"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba!"_cp);
  EXPECT_EQ(messages.Shown()[1].text, "Vybrané porosty byly načteny, chcete načítat další porosty?"_cp);
  EXPECT_EQ(messages.Shown()[1].caption, "Pokračovat ve výběru?"_cp);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list[0]->StandId, "12a3");
  // The page says 0,125 and the expected area is 1300, so the value is rounded to two places on
  // the way (0,13) and then scaled by 10 000.
  EXPECT_EQ(list[0]->PlochaEtaze, 1300);
  EXPECT_STREQ(list[0]->Porosty[0]->PorostEtaz, "12a31");
  // The planted row of 0,05 is 500 on the same scale, and 500 / 1300 is 38.46 percent, hence 38.
  // The unrounded area of 1250 would give 40.
  EXPECT_EQ(list[0]->Porosty[1]->Podil, 38);
  EXPECT_EQ(list[1], nullptr);
  EXPECT_TRUE(FWebDeskSimple->Stands.empty());
  FreeUHUL(list);
}

TEST_F(FWebDeskSimpleTest, TheGeoportalMenuOpensEitherInstitutesMap) {
  OnceShown open([](TFWebDeskSimple& form) {
    form.NLIMenuItem->trigger();
    form.UHULMenuItem->trigger();
    form.close();
  });
  TUHULItem** list = nullptr;
  // With nothing selected the result is 0, yet the list is still allocated and holds just its null
  // terminator, so it is released like a filled one.
  EXPECT_EQ(GetUHUL(&list), 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list[0], nullptr);
  // The first address is the start page and the second, equal one comes from the NLI menu item, so
  // three entries are right for two menu clicks.
  EXPECT_EQ(Browser().navigated,
            (std::vector<QString>{"https://site.test/DsNli/Lho/", "https://site.test/DsNli/Lho/",
                                  "https://site.test/mapy/mapylho.html"}));
  FreeUHUL(list);
}

TEST_F(FWebDeskSimpleTest, TheMapPageIsShownPrivatelyAfterTheHomePageAndItsViewIsSavedAsPng) {
  OnceShown save([](TFWebDeskSimple& form) {
    Look(form, "map");
    form.SpeedButton2->click();
  });
  void* data = nullptr;
  std::int32_t size = -1;
  EXPECT_EQ(GetMapyCz(640, 480, 1045000, 740000, 13, false, &data, &size), 0);
  ASSERT_TRUE(save.done);
  TFWebDeskSimple& form = *FWebDeskSimple;
  // Mode is 4 once the built page has been shown; the next test finds 3 when the home page failed.
  EXPECT_EQ(form.Mode, 4);
  EXPECT_EQ(Browser().navigated.front(), "https://site.test/");
  ASSERT_EQ(Browser().privatePages.size(), 1u);
  EXPECT_EQ(Browser().privatePages[0].second, "https://site.test/");
  EXPECT_EQ(Browser().privatePages[0].first.split(QStringLiteral("\r\n")), form.MapPage);
  EXPECT_EQ(form.MapPage.size(), 22);
  EXPECT_EQ(form.CaptureStream, nullptr);
  ASSERT_GT(size, 0);
  // The picture is a block of the WebDesk heap that the caller owns until FreeMapyCz, which is
  // checked on both sides of the release.
  ASSERT_TRUE(WebDeskOwns(data));
  QImage picture;
  ASSERT_TRUE(picture.loadFromData(static_cast<const uchar*>(data), size, "PNG"));
  EXPECT_EQ(picture.size(), QSize(640, 480));
  EXPECT_EQ(FreeMapyCz(data), 0);
  EXPECT_FALSE(WebDeskOwns(data));
}

TEST_F(FWebDeskSimpleTest, ClosingTheMapWithoutSavingLeavesTheCallersDataAndAFailedStartKeepsTheBuiltPageBack) {
  // The start page fails: the built page waits for "Načíst mapu znovu".
  OnceShown fail([](TFWebDeskSimple& form) {
    EXPECT_EQ(form.Mode, 3);
    EXPECT_TRUE(Browser().privatePages.empty());
    // Hold is still set, so the page shown by this click does not complete, and the window is
    // closed while it is pending.
    form.MapyCzButton->click();
    EXPECT_EQ(Browser().privatePages.size(), 1u);
    form.close();
  });
  // The zero timer fires inside the export's modal loop, when the window exists even if this test
  // runs alone. Hold has to be set before the start page is asked for, or the fake would complete
  // it with success; 400 ms later the page is reported as failed with status 12.
  QTimer::singleShot(0, [] {
    Browser().hold = true;
    QTimer::singleShot(400, [] { Browser().Complete(false, 12); });
  });
  // The address of a local variable marks the caller's pointer, so a write to it by the export
  // would be noticed.
  int mark = 0;
  void* data = &mark;
  std::int32_t size = -1;
  // The result is 0 here just as after a saved map. What tells the two apart is the size, set to
  // 0, and the pointer, which is left alone and must not be given to FreeMapyCz.
  EXPECT_EQ(GetMapyCz(300, 200, 1, 2, 10, true, &data, &size), 0);
  EXPECT_TRUE(fail.done);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(data, &mark);
  EXPECT_EQ(FWebDeskSimple->NavigationError, "Chyba č. 12");
  EXPECT_EQ(FWebDeskSimple->MapPage.size(), 22);
  EXPECT_TRUE(FWebDeskSimple->MapPage[12].contains(QStringLiteral("DEF_OPHOTO")));
}

TEST_F(FWebDeskSimpleTest, NavigationErrorsAndTheStopButtonEndTheWait) {
  if (!FWebDeskSimple) FWebDeskSimple = new TFWebDeskSimple();
  TFWebDeskSimple& form = *FWebDeskSimple;
  form.SetMode(1);
  Browser().hold = true;
  struct Case {
    // Status 9 has a name that is added to the text, while 7 is reported by its number alone.
    int status;
    const char* text;
  } cases[] = {{9, "Chyba č. 9 - ConnectionAborted"}, {7, "Chyba č. 7"}};
  for (const Case& c : cases) {
    // NavigateWait blocks, so the failure has to come from a timer that fires while it waits.
    QTimer::singleShot(30, [&] { Browser().Complete(false, c.status); });
    EXPECT_EQ(form.NavigateWait(QStringLiteral("https://site.test/a")), -10);
    EXPECT_EQ(form.NavigationError, QString::fromUtf8(c.text));
  }
  // The held page never completes, so only the stop button can end this wait; a close of the
  // program meanwhile is told so.
  QString said;
  QTimer::singleShot(200, [&] {
    // The text is read before the click, since it describes a wait in progress and is empty once
    // the wait has ended.
    said = InnermostLocalLoopWait();
    form.StopButton2->click();
  });
  // A stop by the user gives 2, distinct from the -10 of a failed navigation.
  EXPECT_EQ(form.NavigateWait(QStringLiteral("https://site.test/b")), 2);
  EXPECT_TRUE(form.Cancelled);
  EXPECT_EQ(said, "Okno „Internetový prohlžeč“ čeká bez časového omezení na stránku ze serveru site.test. Čekání "
                  "ukončíte tlačítkem „Zastavit“ (červená značka stop) nebo zavřením tohoto okna.");
}

// A page that never comes, asked for by Enter in the address box: asked for once, and one click
// on "Zastavit" (every thirtieth step of the wait) ends the wait.
TEST_F(FWebDeskSimpleTest, OneEnterInTheAddressBoxAsksForThePageOnceAndOneStopEndsTheWait) {
  if (!FWebDeskSimple) FWebDeskSimple = new TFWebDeskSimple();
  TFWebDeskSimple& form = *FWebDeskSimple;
  // A start timer still running could ask for a start page of its own and spoil the count of
  // exactly one navigation.
  form.StartTimer->stop();
  form.SetMode(1);
  form.show();
  Browser().hold = true;
  int steps = 0;
  int stops = 0;
  // The hook runs at the steps of the wait and clicks at step 30, 60 and so on. If one click were
  // not enough, the click at step 60 would raise stops to 2.
  const TWaitStep previous = SetWaitStepForTests([&](int) {
    if (++steps % 30 != 0) return;
    ++stops;
    QTest::mouseClick(form.StopButton, Qt::LeftButton);
  });
  const QString url = QStringLiteral("https://site.test/nikdy");
  form.URLEdit->setFocus();
  form.URLEdit->setText(url);
  // The wait runs inside the handling of this key, so keyClick returns after the stop button has
  // ended it.
  QTest::keyClick(form.URLEdit, Qt::Key_Return);
  // The hook refers to local variables of this test and has to be taken out before they go.
  SetWaitStepForTests(previous);
  form.hide();
  ASSERT_EQ(Browser().navigated.size(), 1u);
  EXPECT_EQ(Browser().navigated.front(), url);
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(form.Cancelled);
  EXPECT_TRUE(InnermostLocalLoopWait().isEmpty());
}

TEST_F(FWebDeskSimpleTest, AScriptWithoutAnswerTimesOutAndItsLateAnswerFreesTheNext) {
  if (!FWebDeskSimple) FWebDeskSimple = new TFWebDeskSimple();
  TFWebDeskSimple& form = *FWebDeskSimple;
  Browser().silent = true;
  QString result;
  QElapsedTimer clock;
  clock.start();
  // The time-out gives -2 after at least 2.9 seconds, but the script still counts as pending, so
  // the next call is refused with -1 until the late answer arrives.
  EXPECT_EQ(form.ExecuteScriptWait(QStringLiteral("result = 1;"), result), -2);
  EXPECT_GE(clock.elapsed(), 2900);
  EXPECT_EQ(form.ExecuteScriptWait(QStringLiteral("result = 2;"), result), -1);
  // The fake numbers scripts from 1 and SetUp cleared its list, so 1 is the script that timed out.
  form.EdgeBrowser1->OnExecuteScript(1, QStringLiteral("1"));
  Browser().silent = false;
  Browser().answers.emplace_back(QStringLiteral("result = 3"), QStringLiteral("\"tři\""));
  EXPECT_EQ(form.ExecuteScriptWait(QStringLiteral("result = 3;"), result), 0);
  // The canned answer is JSON text with its quotes; the caller receives the bare string.
  EXPECT_EQ(result, QStringLiteral("tři"));

  // A script that cannot start leaves the form free for the next.
  Browser().failScript = true;
  // The code is -2 as for a time-out, but nothing stays pending here, which the successful call
  // below confirms.
  EXPECT_EQ(form.ExecuteScriptWait(QStringLiteral("result = 4;"), result), -2);
  Browser().failScript = false;
  EXPECT_EQ(form.ExecuteScriptWait(QStringLiteral("result = 3;"), result), 0);
}

}  // namespace
