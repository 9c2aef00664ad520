/*
 * Runs ResolveLV against a fake site and checks the title deed it builds: lists of owners,
 * parcels, units, buildings and building rights, which FreeLV releases. Control goes from the
 * search page through its tables to the linked pages, which add details to the records. A stop, a
 * failed table or an unknown area opens the manual window, where a press of the read button can
 * still fill the same deed. The fixture's constructor installs the page readers before a test
 * resolves anything.
 */
#include "KnFakeSite.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreNavigation.h"
#include "webdesk/cadastre/ParcelReaders.h"
#include "webdesk/cadastre/TitleDeedReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

extern "C" {
// The webdesk_abi names are function types, so these lines only declare the two functions. C
// linkage makes them bind to the exported names.
webdesk_abi::ResolveLV ResolveLV;
webdesk_abi::FreeLV FreeLV;
}

namespace {

// The result is also the key under which the fake stores the search page, so it has to be put
// together exactly as the navigation code does.
QString DeedSearchPage() {
  return QString::fromStdString(OutsideSiteRoot(OutsideSite::CadastreViewer) + kKnTitleDeedSearchPath);
}

QString LinkRowsJson(const std::vector<std::pair<QString, QString>>& rows) {
  std::vector<std::vector<std::pair<const char*, QJsonValue>>> objects;
  for (const auto& [url, text] : rows) objects.push_back({{"url", url}, {"hodnota", text}});
  return KnRowsJson(objects);
}

// Rows with parcel links: {url, hodnota, pozemky: [{url, hodnota}]}.
QString LinkedRowsJson(const std::vector<std::tuple<QString, QString, std::vector<std::pair<QString, QString>>>>& rows) {
  std::vector<std::vector<std::pair<const char*, QJsonValue>>> objects;
  for (const auto& [url, text, links] : rows) {
    // A row without links still gets an empty "pozemky" array, so the key is present in every row.
    QJsonArray parcels;
    for (const auto& [linkUrl, linkText] : links) parcels.append(QJsonObject{{"url", linkUrl}, {"hodnota", linkText}});
    objects.push_back({{"url", url}, {"hodnota", text}, {"pozemky", parcels}});
  }
  return KnRowsJson(objects);
}

class TitleDeedReaderTest : public testing::Test {
 protected:
  // The body runs once the site and its scope exist, so every test starts with a complete, known
  // deed.
  TitleDeedReaderTest() {
    InstallKnPageReaders();
    Deed();
  }

  // The title deed found by the search, its tables as given.
  void Deed(const KnFakeSite::Page& tables = DeedTables(), bool known = true) {
    KnFakeSite::Page page = tables;
    page.push_back({"vyberKU_txtKU').id", "txtKU"});
    page.push_back({"getElementsByClassName('chyba')", known ? "0" : "1"});
    if (known) page.push_back({"txtLV').id", "txtLV"});
    site.pages[DeedSearchPage()] = page;
    // The label contains a line break, yet the share is still found, because kept escapes in
    // labels are blanked before comparing. The third attribute links to the building page, where
    // the unit's area code, deed number and municipality part come from.
    site.pages["https://kn.test/J/1"] = {
        {"'Atributy jednotky'", KnAttributesJson({{"Podíl na\nspolečných částech:", "652/10000"},
                                                   {"Způsob využití:", "byt"},
                                                   {"Vymezena v:", "č.p. 1559", "https://kn.test/S/1"}})}};
    site.pages["https://kn.test/S/1"] = {
        {"atributySMapou stinuj", KnAttributesJson({{"Katastrální území:", "Smíchov [730955]"},
                                                    {"Číslo LV:", "[1500]"},
                                                    {"Část obce:", "Smíchov [400301]"}})}};
    // These pages give the same number "9" and area 100. A test can thus tell whether a record
    // holds the page's number or the text of its row.
    for (const char* parcel : {"P/1", "P/2", "P/7", "P/8"})
      site.pages[QStringLiteral("https://kn.test/") + QLatin1String(parcel)] = {
          {"atributySMapou stinuj", KnAttributesJson({{"Parcelní číslo:", "9"}, {"Výměra [m2]:", "100"}})}};
  }

  static KnFakeSite::Page DeedTables() {
    // The owners table must stay first: tests replace or pick it by index 0. Its first row has an
    // empty share and is a heading, not an owner.
    return {
        {"'Vlastníci, jiní oprávnění'",
         KnRowsJson({{{"nazev", "Vlastnické právo"}, {"hodnota", ""}, {"partner", 0}},
                     {{"nazev", "Novák Jan, Praha"}, {"hodnota", "1/2"}, {"partner", 0}},
                     {{"nazev", "Nováková Eva, Praha"}, {"hodnota", "1/2"}, {"partner", 0}}})},
        {"== 'Pozemky'", LinkRowsJson({{"https://kn.test/P/1", "1559\t120\tzastavěná plocha"},
                                       {"https://kn.test/P/2", "1560\t300\tzahrada"}})},
        {"== 'Jednotky'", LinkRowsJson({{"https://kn.test/J/1", "1559/12\tbyt"}})},
        {"== 'Práva stavby'", LinkedRowsJson({{"", "Právo stavby\t1561", {{"https://kn.test/P/3", "1561"}}}})},
        {"== 'Stavby'", LinkedRowsJson({{"https://kn.test/S/1",
                                         "č.p. 1559",
                                         {{"https://kn.test/P/7", "st. 7"}, {"https://kn.test/P/8", "st. 8"}}},
                                        {"https://kn.test/S/2", "bez č.p.", {}}})},
    };
  }

  // Runs the readers over the parked targets, as a press in the manual window does. True means the
  // read finished; a stopped or failed press gives false.
  bool PressReadButton() { return ReadParkedTargets(site.parked, KnTargetReaders()) == 0; }
  // Counts by part of the address, so "/P/" covers all parcel pages at once and "/J/1" a single
  // unit.
  int Navigations(const char* part) const {
    return int(std::count_if(site.navigated.begin(), site.navigated.end(),
                             [part](const QString& url) { return url.contains(QLatin1String(part)); }));
  }

  KnFakeSite site;
  // Declared after the site it refers to, so that it goes away first.
  KnFakeSiteScope scope{site};
  MessageSink messages;
};

TEST(BlankEscapes, EachKeptEscapeBecomesABlank) {
  // The text holds backslash and letter pairs, not real control characters. The pairs for n, t and
  // r shrink to one blank each, while "\x" is left as it is.
  QString text = QStringLiteral("Podíl na\\nspolečných\\tčástech:\\r\\x");
  BlankEscapes(text);
  EXPECT_EQ(text, QStringLiteral("Podíl na společných částech: \\x"));
}

TEST_F(TitleDeedReaderTest, TheWholeDeedWithoutParcelPages) {
  TLVItemResult* deed = nullptr;
  // False leaves the parcel pages unopened, which is why the areas below are 0.
  EXPECT_EQ(ResolveLV(&deed, 727181, 1234, false, 0, nullptr, nullptr), 0);
  ASSERT_NE(deed, nullptr);
  // Owners: a header and two owners in four slots.
  EXPECT_EQ(WebDeskBlockSize(deed->Vlastnici), 4 * sizeof(void*));
  EXPECT_STREQ(deed->Vlastnici[0]->Nazev, "Novák Jan, Praha"_cp);
  EXPECT_STREQ(deed->Vlastnici[1]->Podil, "1/2");
  EXPECT_EQ(deed->Vlastnici[2], nullptr);
  // Parcels carry their row text only.
  EXPECT_STREQ(deed->Pozemky[0]->ParcelniCislo, "1559\\t120\\tzastavěná plocha"_cp);
  EXPECT_EQ(deed->Pozemky[0]->Vymera, 0.0);
  EXPECT_STREQ(deed->Pozemky[1]->ParcelniCislo, "1560\\t300\\tzahrada");
  EXPECT_EQ(deed->Pozemky[2], nullptr);
  // The unit from its page and its building's page.
  TLVJednotkaItem* unit = deed->Jednotky[0];
  ASSERT_NE(unit, nullptr);
  EXPECT_STREQ(unit->Nazev, "1559/12\\tbyt");
  EXPECT_STREQ(unit->PodilSpolecneCasti, "652/10000");
  EXPECT_STREQ(unit->ZpusobVyuziti, "byt");
  EXPECT_STREQ(unit->Budova, "č.p. 1559"_cp);
  // The area code is the one in brackets on the building's page, 730955, not the 727181 that was
  // searched for.
  EXPECT_EQ(unit->KodKU, 730955);
  EXPECT_EQ(unit->CisloLV, 1500);
  EXPECT_EQ(unit->KodCastiObce, 400301);
  EXPECT_EQ(deed->Jednotky[1], nullptr);
  // Buildings: two parcel links in three slots; one without any.
  TLVStavbaItem* building = deed->Stavby[0];
  EXPECT_STREQ(building->Nazev, "č.p. 1559"_cp);
  EXPECT_EQ(WebDeskBlockSize(building->Pozemky), 3 * sizeof(void*));
  EXPECT_STREQ(building->Pozemky[0]->ParcelniCislo, "st. 7");
  EXPECT_STREQ(building->Pozemky[1]->ParcelniCislo, "st. 8");
  EXPECT_EQ(building->Pozemky[2], nullptr);
  // A building without links has a null list, whereas an empty list of the deed itself is a lone
  // terminator. Code that walks buildings needs the null test.
  EXPECT_EQ(deed->Stavby[1]->Pozemky, nullptr);
  EXPECT_EQ(deed->Stavby[2], nullptr);
  EXPECT_STREQ(deed->PravaStavby[0]->Nazev, "Právo stavby\\t1561"_cp);
  EXPECT_EQ(deed->PravaStavby[1], nullptr);
  // No parcel page was opened; the unit's pages were, with one pause.
  EXPECT_EQ(Navigations("/P/"), 0);
  EXPECT_EQ(Navigations("/J/1"), 1);
  EXPECT_EQ(Navigations("/S/1"), 1);
  EXPECT_EQ(scope.pauses, std::vector<int>{500});
  EXPECT_TRUE(messages.Shown().empty());
  // The panel's labels.
  EXPECT_EQ(site.labels[int(TKnDeedLabel::Area)], std::vector<QString>{"727181"});
  // The count of 3 is that of the rows read, heading included, so it is one more than the owners
  // stored.
  EXPECT_EQ(site.labels[int(TKnDeedLabel::Owners)],
            (std::vector<QString>{"načítá se ...", "načítá se ...", "načteno 3 položek"}));
  EXPECT_EQ(site.labels[int(TKnDeedLabel::Parcels)].back(), "zpracováno 2 položek");
  EXPECT_EQ(site.labels[int(TKnDeedLabel::Units)],
            (std::vector<QString>{"načítá se ...", "načítá se ...", "načteno 1 položek",
                                  "zpracováno 0 z 1, zpracovává se položka č. 1 ...", "zpracováno 1 položek"}));
  EXPECT_EQ(FreeLV(deed), 0);
}

TEST_F(TitleDeedReaderTest, ParcelPagesWithDetailsAndAStopThatOpensTheManualWindow) {
  site.pages.erase("https://kn.test/P/2");
  // "Zrušit" while the first building's first parcel loads: navigations are the search, P/1,
  // P/2 and then P/7.
  site.stopAt = 4;
  TLVItemResult* deed = nullptr;
  // True opens the parcel pages too, and the stop makes the result 1. The deed is handed over all
  // the same and has to be freed.
  EXPECT_EQ(ResolveLV(&deed, 727181, 1234, true, 0, nullptr, nullptr), 1);
  ASSERT_NE(deed, nullptr);
  // The unreadable parcel is left out; the read one carries its row text.
  EXPECT_STREQ(deed->Pozemky[0]->ParcelniCislo, "1559\\t120\\tzastavěná plocha"_cp);
  EXPECT_EQ(deed->Pozemky[0]->Vymera, 100.0);
  EXPECT_EQ(deed->Pozemky[1], nullptr);
  // The stopped building keeps the parcel being read, without its link text; the rest follows.
  TLVStavbaItem* building = deed->Stavby[0];
  ASSERT_NE(building->Pozemky[0], nullptr);
  EXPECT_EQ(building->Pozemky[0]->Vymera, 100.0);
  // The page's own number is still here because the stop came before the link text "st. 7" could
  // be put over it. The second link, P/8, was not read at all.
  EXPECT_STREQ(building->Pozemky[0]->ParcelniCislo, "9");
  EXPECT_EQ(building->Pozemky[1], nullptr);
  ASSERT_NE(deed->Jednotky[0], nullptr);
  EXPECT_STREQ(deed->Jednotky[0]->PodilSpolecneCasti, "652/10000");
  EXPECT_NE(deed->PravaStavby, nullptr);
  // A stop opens the manual window without a message.
  EXPECT_EQ(site.events.back(), "manual");
  EXPECT_TRUE(messages.Shown().empty());
  // The stop request is used up by the run that obeyed it; left set, it would also end the next
  // read.
  EXPECT_FALSE(site.stop);
  FreeLV(deed);
}

TEST_F(TitleDeedReaderTest, AnUnknownAreaThenAStoppedAndAGoodPressGiveOneSetOfLists) {
  const std::size_t baseline = WebDeskLiveBlocks();
  TLVItemResult* deed = nullptr;
  ASSERT_EQ(ResolveLV(&deed, 727181, 1234, false, 0, nullptr, nullptr), 0);
  // The number of blocks one good deed holds, measured for comparison with the run that needs two
  // presses.
  const std::size_t oneRun = WebDeskLiveBlocks() - baseline;
  FreeLV(deed);
  EXPECT_EQ(WebDeskLiveBlocks(), baseline);

  Deed(DeedTables(), false);
  int presses = 0;
  // Stands in for the user at the manual window: it brings up a found deed and presses the button
  // until a read succeeds. What it returns tells whether the deed was read.
  site.manual = [&] {
    Deed();
    // The press reads the page that is current, so the found deed has to be set here.
    site.current = DeedSearchPage();
    // The first press is stopped while the unit's page loads and leaves the window open.
    site.stopAt = int(site.navigated.size()) + 1;
    ++presses;
    if (PressReadButton()) return true;
    // The stopped press had left for the unit's page; without going back, the second press would
    // not start from the deed.
    site.current = DeedSearchPage();
    ++presses;
    return PressReadButton();
  };
  // The search itself fails, but the result is 0 because the second press completed the deed.
  EXPECT_EQ(ResolveLV(&deed, 999999, 1234, false, 0, nullptr, nullptr), 0);
  EXPECT_EQ(presses, 2);
  // This event differs from the plain "manual" of a stop: here the user was shown a message as
  // well.
  EXPECT_NE(std::find(site.events.begin(), site.events.end(), "manual told"), site.events.end());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Vybrané katastrální území nenalezeno"_cp);
  // Lists left over from the stopped press would raise the count above that of a single run, so
  // they must be released before the next press writes its own.
  EXPECT_EQ(WebDeskLiveBlocks() - baseline, oneRun);
  EXPECT_STREQ(deed->Jednotky[0]->PodilSpolecneCasti, "652/10000");
  FreeLV(deed);
  EXPECT_EQ(WebDeskLiveBlocks(), baseline);
}

TEST_F(TitleDeedReaderTest, FailingTablesAndAnEmptyOwnersTableWriteNoList) {
  for (const char* failing : {"Vlastníci", "'Pozemky'", "'Jednotky'", "'Práva stavby'", "== 'Stavby'"}) {
    site.failingScript = QString::fromUtf8(failing);
    TLVItemResult* deed = nullptr;
    EXPECT_EQ(ResolveLV(&deed, 727181, 1234, false, 0, nullptr, nullptr), 1) << failing;
    ASSERT_NE(deed, nullptr);
    // The owners are missing even when a later table is the one that fails. Lists are written only
    // after the tables have been read, so a caller does not see half a deed.
    EXPECT_EQ(deed->Vlastnici, nullptr);
    EXPECT_EQ(deed->Pozemky, nullptr);
    EXPECT_EQ(site.events.back(), "manual");
    FreeLV(deed);
  }
  // One message for each of the five failures. The sink keeps adding up, so the empty owners table
  // below brings it to 6.
  EXPECT_EQ(messages.Shown().size(), 5u);

  site.failingScript.clear();
  KnFakeSite::Page tables = DeedTables();
  // An owners table that answers without rows counts as a failed read, whereas the other tables
  // may be empty.
  tables[0].second = QStringLiteral("[]");
  Deed(tables);
  TLVItemResult* deed = nullptr;
  EXPECT_EQ(ResolveLV(&deed, 727181, 1234, false, 0, nullptr, nullptr), 1);
  EXPECT_EQ(deed->Vlastnici, nullptr);
  EXPECT_EQ(messages.Shown().size(), 6u);
  FreeLV(deed);
}

TEST_F(TitleDeedReaderTest, OwnersOnlyGiveEmptyListsAndZeroArgumentsNothing) {
  // Only the owners answer. The other four lists are then empty but not null, and the result is
  // still 0.
  Deed({DeedTables()[0]});
  TLVItemResult* deed = nullptr;
  EXPECT_EQ(ResolveLV(&deed, 727181, 1234, false, 0, nullptr, nullptr), 0);
  for (void** list : {reinterpret_cast<void**>(deed->Pozemky), reinterpret_cast<void**>(deed->Stavby),
                      reinterpret_cast<void**>(deed->Jednotky), reinterpret_cast<void**>(deed->PravaStavby)}) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], nullptr);
  }
  FreeLV(deed);

  site.events.clear();
  // A pointer that is neither null nor a deed shows that ResolveLV clears the caller's variable
  // before returning, even with nothing to look up.
  deed = reinterpret_cast<TLVItemResult*>(&site);
  EXPECT_EQ(ResolveLV(&deed, 0, 1234, true, 0, nullptr, nullptr), 0);
  EXPECT_EQ(deed, nullptr);
  // A zero deed number ends the call just as a zero area does: result 0, and no event on the site.
  EXPECT_EQ(ResolveLV(&deed, 727181, 0, true, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(site.events.empty());
  EXPECT_EQ(FreeLV(nullptr), 1);
  // Taken from the heap that FreeLV returns blocks to. A record without lists is released with 0,
  // while a null record gives 1.
  auto* empty = static_cast<TLVItemResult*>(WebDeskAllocate(sizeof(TLVItemResult)));
  EXPECT_EQ(FreeLV(empty), 0);
}

}  // namespace
