/*
 * Drives the exports for parcel lists, single parcels and owners through a played site, and checks
 * the blocks they hand over and the release calls. Each export searches, reads the tables of the
 * page found and builds a null-ended list or a record. When the reading fails it falls back to the
 * manual window, where a button press runs the readers on the targets the export parked. The tests
 * swap pages and the manual step to reach each outcome, and compare live block counts to see that
 * repeated reads leave no list behind.
 */
#include "KnFakeSite.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/OutsideSites.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/cadastre/CadastreNavigation.h"
#include "webdesk/cadastre/ParcelReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>

extern "C" {
webdesk_abi::GetPozemkyKN GetPozemkyKN;
webdesk_abi::FreePozemkyKN FreePozemkyKN;
webdesk_abi::GetPozemekKN GetPozemekKN;
webdesk_abi::FreePozemekKN FreePozemekKN;
webdesk_abi::GetVlastniciKN GetVlastniciKN;
webdesk_abi::FreeVlastniciKN FreeVlastniciKN;
}

namespace {

// The rules of a search page that finds what it is asked (or, with `known` false, tells of an
// unknown cadastral area): the page then shows the found title deed or parcel.
KnFakeSite::Page KnSearchRules(bool known) {
  // The count of elements with the class 'chyba' tells whether the search failed: "0" for a known
  // area, "1" for an unknown one. In the unknown case the later fields have no rule, so their
  // lookups answer "null".
  KnFakeSite::Page rules = {{"vyberKU_txtKU').id", "txtKU"}, {"getElementsByClassName('chyba')", known ? "0" : "1"}};
  if (known) {
    rules.push_back({"txtLV').id", "txtLV"});
    rules.push_back({"txtParcis').id", "txtParcis"});
    rules.push_back({"txtParpod').id", "txtParpod"});
  }
  return rules;
}

QString KnSitePage(const char* path) { return QString::fromStdString(OutsideSiteRoot(OutsideSite::CadastreViewer) + path); }

QString OwnersJson(const std::vector<std::tuple<QString, QString, int>>& rows) {
  std::vector<std::vector<std::pair<const char*, QJsonValue>>> objects;
  // A partner value of 1 marks the row as a partner of the owner above it, not as an owner of its
  // own.
  for (const auto& [name, share, partners] : rows)
    objects.push_back({{"nazev", name}, {"hodnota", share}, {"partner", partners}});
  return KnRowsJson(objects);
}

QString ParcelRowsJson(const std::vector<std::pair<QString, QString>>& rows) {
  std::vector<std::vector<std::pair<const char*, QJsonValue>>> objects;
  // The text holds the cells of one table row separated by tabs, with the parcel number first.
  for (const auto& [url, text] : rows) objects.push_back({{"url", url}, {"hodnota", text}});
  return KnRowsJson(objects);
}

KnFakeSite::Page ParcelDetailPage(const char* number, const char* area) {
  // The last two rules answer with an empty table, which differs from the "null" a missing table
  // would give.
  return {{"atributySMapou stinuj",
           KnAttributesJson({{"Parcelní číslo:", QString::fromUtf8(number)}, {"Výměra [m2]:", QString::fromUtf8(area)}})},
          {"'Seznam BPEJ'", "[]"},
          {"'Atributy stavby'", "[]"}};
}

class ParcelExportsTest : public testing::Test {
 protected:
  ParcelExportsTest() { InstallKnPageReaders(); }

  // The title-deed page reached by the search, with the tables given.
  void TitleDeedPage(const KnFakeSite::Page& tables, bool known = true) {
    KnFakeSite::Page page = KnSearchRules(known);
    // The tables go in front of the search rules, so they win when a script contains keys of both.
    // One page plays the search and its result, since the played site changes its page by
    // navigation alone.
    page.insert(page.begin(), tables.begin(), tables.end());
    site.pages[KnSitePage(kKnTitleDeedSearchPath)] = page;
  }
  void ParcelSearchPage(const KnFakeSite::Page& tables, bool known = true) {
    KnFakeSite::Page page = KnSearchRules(known);
    page.insert(page.begin(), tables.begin(), tables.end());
    // Replaces the whole page at the search address, so a later call in the same test starts from
    // the new tables without keeping old ones.
    site.pages[KnSitePage(kKnParcelSearchPath)] = page;
  }
  // The manual mode's button, pressed on the page then shown.
  bool PressReadButton() { return ReadParkedTargets(site.parked, KnTargetReaders()) == 0; }

  KnFakeSite site;
  KnFakeSiteScope scope{site};
  MessageSink messages;
};

// Held as UTF-8 while the messages are in code page 1250, so comparisons convert it first. The two
// no-break spaces near the end are part of the expected text.
const char kReadFailed[] =
    "Automatické načtení LV se nezdařilo.\n\nPřihlaste se a pokračujte dál manuálním výběrem k.ú.\u00A0a\u00A0LV.";

TEST(KnParcelFilter, EntriesAndRowsCompareByKeyOrNumberWithoutRegardToCase) {
  // The filter is split at commas, and each entry loses its spaces and is put in lower case, so
  // "St. 99" becomes "st.99".
  EXPECT_EQ(KnParcelFilterEntries(QStringLiteral(" 123/4 ,St. 99")), (QStringList{"123/4", "st.99"}));
  // The entry between the two commas holds just a space and is dropped; the tabs around the 7 are
  // removed like spaces.
  EXPECT_EQ(KnParcelFilterEntries(QStringLiteral("St. 12, ,\t7\t")), (QStringList{"st.12", "7"}));
  EXPECT_TRUE(KnParcelFilterEntries(QString()).isEmpty());
  const QStringList entries = KnParcelFilterEntries(QStringLiteral(" 123/4 ,St. 99, Č. 5"));
  // The cells of these rows are separated by the two characters backslash and t, the form a tab
  // has inside JSON text, not by a tab itself.
  const struct {
    const char* row;
    bool selected;
  } cases[] = {
      {"123/4\\t1500\\torná půda", true},
      {"St. 99\\t20\\tzastavěná plocha", true},
      {"st. 99; část\\t20", true},
      {"č. 5\\t3", true},
      {"100\\t800\\tzahrada", false},
      // The number key comes from the first cell only, not from the digits of the whole row.
      {"123\\t4\\t5", false},
      {"st. 123/4, díl 2\\t10", true},
      {"99\\t1", false},
  };
  // The row "st. 123/4, díl 2" is selected through its number 123/4. The row "99" is not selected
  // by the entry "st.99", because the prefix is part of that key.
  for (const auto& test : cases)
    EXPECT_EQ(KnParcelFilterSelects(entries, QString::fromUtf8(test.row)), test.selected) << test.row;
}

TEST_F(ParcelExportsTest, TheFilterSelectsTheParcelsThatAreReadEachFromItsPage) {
  TitleDeedPage({{"'Pozemky'", ParcelRowsJson({{"https://kn.test/P/1", "123/4\t1500\torná půda"},
                                               {"https://kn.test/P/2", "St. 99\t20\tzastavěná plocha"},
                                               {"https://kn.test/P/3", "100\t800\tzahrada"}})}});
  site.pages["https://kn.test/P/1"] = ParcelDetailPage("123/4", "1500");
  site.pages["https://kn.test/P/2"] = ParcelDetailPage("st. 99", "20");
  // Starts as a pointer that is no list at all, so the export has to overwrite it without reading
  // or releasing it.
  TPozemekItem** parcels = reinterpret_cast<TPozemekItem**>(&site);
  EXPECT_EQ(GetPozemkyKN(&parcels, 727181, 1234, " 123/4 ,St. 99", 0, nullptr, nullptr), 0);
  ASSERT_NE(parcels, nullptr);
  // Two selected parcels and the closing null make three pointers, so the block is sized by the
  // selected rows and not by the three in the table.
  EXPECT_EQ(WebDeskBlockSize(parcels), 3 * sizeof(TPozemekItem*));
  ASSERT_NE(parcels[0], nullptr);
  ASSERT_NE(parcels[1], nullptr);
  EXPECT_STREQ(parcels[0]->ParcelniCislo, "123/4");
  EXPECT_STREQ(parcels[1]->ParcelniCislo, "st. 99");
  EXPECT_EQ(parcels[1]->Vymera, 20.0);
  EXPECT_EQ(parcels[2], nullptr);
  // The total in the text is the number of selected parcels, 2, not the number of rows.
  EXPECT_EQ(site.working, (std::vector<QString>{"načítá se 1. pozemek z 2 ...", "načítá se 2. pozemek z 2 ..."}));
  // One pause of 500 ms belongs to each parcel read. The scope counts the pauses instead of
  // sleeping.
  EXPECT_EQ(scope.pauses, (std::vector<int>{500, 500}));
  EXPECT_EQ(site.events.back(), "hide");
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(FreePozemkyKN(parcels), 0);
}

TEST_F(ParcelExportsTest, UnreadableParcelsAreLeftOutAndAStopKeepsWhatWasRead) {
  TitleDeedPage({{"'Pozemky'", ParcelRowsJson({{"https://kn.test/P/1", "1\t1"},
                                               {"https://kn.test/P/none", "2\t1"},
                                               {"https://kn.test/P/empty", "3\t1"},
                                               {"https://kn.test/P/4", "4\t1"},
                                               {"https://kn.test/P/5", "5\t1"}})}});
  site.pages["https://kn.test/P/1"] = ParcelDetailPage("1", "10");
  // This page loads but has no rules, so its scripts answer "null". It covers a parcel that opens
  // but cannot be read, next to one whose page does not load.
  site.pages["https://kn.test/P/empty"] = {};
  site.pages["https://kn.test/P/4"] = ParcelDetailPage("4", "40");
  site.pages["https://kn.test/P/5"] = ParcelDetailPage("5", "50");
  // "Zrušit" while the fourth parcel's page loads (the search page is the first navigation).
  site.stopAt = 5;
  TPozemekItem** parcels = nullptr;
  // A null filter takes all the rows, whereas an empty one, used in the next test, selects
  // nothing.
  EXPECT_EQ(GetPozemkyKN(&parcels, 727181, 1234, nullptr, 0, nullptr, nullptr), 0);
  ASSERT_NE(parcels, nullptr);
  EXPECT_STREQ(parcels[0]->ParcelniCislo, "1");
  // Parcels 2 and 3 leave no gap in the list. The stop came during the load of parcel 4, which is
  // still read, and the page of parcel 5 is not opened.
  EXPECT_STREQ(parcels[1]->ParcelniCislo, "4");
  EXPECT_EQ(parcels[2], nullptr);
  // The export clears the stop request before it returns, so the next call does not begin as
  // stopped.
  EXPECT_FALSE(site.stop);
  EXPECT_EQ(site.navigated.size(), 5u);
  FreePozemkyKN(parcels);
}

TEST_F(ParcelExportsTest, NothingToReadLeadsToTheManualWindowWhoseButtonFillsTheList) {
  // An empty filter selects nothing: message, then the manual window without another.
  TitleDeedPage({{"'Pozemky'", ParcelRowsJson({{"https://kn.test/P/1", "1\t1"}})}});
  site.pages["https://kn.test/P/1"] = ParcelDetailPage("1", "10");
  int presses = 0;
  std::size_t liveAfterFirst = 0;
  site.manual = [&] {
    ++presses;
    // The call parked its empty filter, which would select nothing again. With null the press
    // reads the whole table.
    site.parked.ParcelFilter = nullptr;
    // A press reads whatever page is shown. Reading a parcel leaves the site on that parcel's
    // page, so the title-deed page is set again before each press.
    site.current = KnSitePage(kKnTitleDeedSearchPath);
    if (!PressReadButton()) return false;
    liveAfterFirst = WebDeskLiveBlocks();
    // A second press reads again: the list of the first is released.
    site.current = KnSitePage(kKnTitleDeedSearchPath);
    return PressReadButton();
  };
  TPozemekItem** parcels = nullptr;
  EXPECT_EQ(GetPozemkyKN(&parcels, 727181, 1234, "", 0, nullptr, nullptr), 0);
  // Counts openings of the manual window, not button presses: the one opening contains two
  // presses.
  EXPECT_EQ(presses, 1);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, cp1250::FromUtf8(kReadFailed));
  // Plain "manual" means that the window was asked not to tell the user anything, since the
  // failure message had already been shown. After the failed navigation below it is "manual told".
  EXPECT_EQ(site.events.back(), "manual");
  ASSERT_NE(parcels, nullptr);
  EXPECT_STREQ(parcels[0]->ParcelniCislo, "1");
  // The count after the second press equals the one after the first, so the second list took the
  // place of the first.
  EXPECT_EQ(WebDeskLiveBlocks(), liveAfterFirst);
  FreePozemkyKN(parcels);

  // Navigation failed: the manual window with its message, closed without reading.
  site.manual = nullptr;
  // An unknown area makes the search fail before any table is read. With no manual step set the
  // window reports nothing read, and the export returns 1.
  TitleDeedPage({}, false);
  parcels = nullptr;
  EXPECT_EQ(GetPozemkyKN(&parcels, 999999, 1234, nullptr, 0, nullptr, nullptr), 1);
  EXPECT_EQ(parcels, nullptr);
  EXPECT_EQ(site.events.back(), "manual told");
  EXPECT_EQ(messages.Shown().back().text, "Vybrané katastrální území nenalezeno"_cp);
}

TEST_F(ParcelExportsTest, OwnersWithRightsPartnersAndTheOtherRightMark) {
  // The first row is a header: it gives no owner but passes its kind, 1, to the owners below. The
  // two rows marked 1 become the partners of the owner above them.
  TitleDeedPage({{"'Vlastníci, jiní oprávnění'", OwnersJson({{"Právo hospodařit s majetkem státu", "", 0},
                                                             {"MCP Novákovi", "1/2", 0},
                                                             {"Novák Jan", "", 1},
                                                             {"Nováková Eva", "", 1},
                                                             {"Obec Kuřim", "1/2", 0}})}});
  // The played site keeps log lines just in debug mode, and the log is checked at the end. The
  // scope's destructor turns the mode off.
  DebugMode = true;
  TVlastnikItem** owners = nullptr;
  bool otherRight = false;
  EXPECT_EQ(GetVlastniciKN(&owners, 727181, 1234, &otherRight, 0, nullptr, nullptr), 0);
  ASSERT_NE(owners, nullptr);
  // Sized by the five rows of the table and the closing null, although just two owners come out of
  // them.
  EXPECT_EQ(WebDeskBlockSize(owners), 6 * sizeof(TVlastnikItem*));
  ASSERT_NE(owners[0], nullptr);
  ASSERT_NE(owners[1], nullptr);
  EXPECT_STREQ(owners[0]->Nazev, "MCP Novákovi"_cp);
  EXPECT_STREQ(owners[0]->Partner1, "Novák Jan"_cp);
  EXPECT_STREQ(owners[0]->Partner2, "Nováková Eva"_cp);
  EXPECT_STREQ(owners[0]->Podil, "1/2");
  EXPECT_EQ(owners[0]->TypPrava, 1);
  EXPECT_STREQ(owners[1]->Nazev, "Obec Kuřim"_cp);
  EXPECT_EQ(owners[1]->Partner1, nullptr);
  EXPECT_EQ(owners[1]->TypPrava, 1);
  EXPECT_EQ(owners[2], nullptr);
  EXPECT_TRUE(otherRight);
  for (const char* line : {"NavigaceLV - OK", "NavigaceLV - vytěženo", "NavigaceLV - roztříděno"})
    EXPECT_NE(std::find(site.log.begin(), site.log.end(), QString::fromUtf8(line)), site.log.end()) << line;
  FreeVlastniciKN(owners);
}

TEST_F(ParcelExportsTest, HeaderKindsJointRowsAndRowsAboveEveryHeader) {
  // Of the fourteen rows four are headers and two are partners, which leaves eight owners. The row
  // above the first header is kept with kind 0, and the blank row becomes an owner with an empty
  // name.
  TitleDeedPage({{"'Vlastníci, jiní oprávnění'", OwnersJson({{"Dřívější, Praha", "", 0},
                                                             {"Vlastnické právo", "Podíl", 0},
                                                             {"SJM Dvořák Petr a Dvořáková Jana", "1/3", 0},
                                                             {"Dvořák Petr", "", 1},
                                                             {"Dvořáková Jana", "", 1},
                                                             {"SJ Bez partnerů", "1/3", 0},
                                                             {"Svoboda Karel", "1/3", 0},
                                                             {"", "", 0},
                                                             {"Obhospodařování majetku", "", 0},
                                                             {"Lesy ČR", "", 0},
                                                             {"Příslušnost hospodařit s majetkem státu", "", 0},
                                                             {"Úřad", "", 0},
                                                             {"Právo hospodaření s majetkem státu", "", 0},
                                                             {"Podnik", "", 0}})}});
  TVlastnikItem** owners = nullptr;
  bool otherRight = true;
  EXPECT_EQ(GetVlastniciKN(&owners, 727181, 1234, &otherRight, 0, nullptr, nullptr), 0);
  const struct {
    const char* name;
    const char* partner1;
    std::int32_t kind;
  } expected[] = {{"Dřívější, Praha", nullptr, 0}, {"SJM Dvořák Petr a Dvořáková Jana", "Dvořák Petr", 0},
                  {"SJ Bez partnerů", nullptr, 0}, {"Svoboda Karel", nullptr, 0},
                  {"", nullptr, 0},                {"Lesy ČR", nullptr, 3},
                  {"Úřad", nullptr, 2},            {"Podnik", nullptr, 1}};
  std::size_t i = 0;
  for (const auto& owner : expected) {
    ASSERT_NE(owners[i], nullptr) << i;
    EXPECT_EQ(AnsiString(owners[i]->Nazev), AnsiString(owner.name ? cp1250::FromUtf8(owner.name) : ""));
    // Without partner rows Partner1 is null and not an empty text, even when the name itself
    // speaks of joint ownership.
    if (owner.partner1) EXPECT_EQ(AnsiString(owners[i]->Partner1), cp1250::FromUtf8(owner.partner1));
    else EXPECT_EQ(owners[i]->Partner1, nullptr);
    EXPECT_EQ(owners[i]->TypPrava, owner.kind) << owner.name;
    ++i;
  }
  EXPECT_EQ(owners[i], nullptr);
  EXPECT_TRUE(otherRight);
  FreeVlastniciKN(owners);

  // Only ownership: the mark is false.
  TitleDeedPage({{"'Vlastníci, jiní oprávnění'", OwnersJson({{"Vlastnické právo", "", 0}, {"Novák", "1/1", 0}})}});
  // The flag is still true from the call above, so false here shows that the export also writes it
  // when there is no other right.
  EXPECT_EQ(GetVlastniciKN(&owners, 727181, 1234, &otherRight, 0, nullptr, nullptr), 0);
  EXPECT_FALSE(otherRight);
  FreeVlastniciKN(owners);

  // No owners table: message, manual window, the flag untouched.
  TitleDeedPage({});
  // Set to true first, so an export that cleared the flag on failure would be noticed.
  otherRight = true;
  EXPECT_EQ(GetVlastniciKN(&owners, 727181, 1234, &otherRight, 0, nullptr, nullptr), 1);
  EXPECT_EQ(owners, nullptr);
  EXPECT_TRUE(otherRight);
  EXPECT_EQ(messages.Shown().back().text, cp1250::FromUtf8(kReadFailed));
}

TEST_F(ParcelExportsTest, TheParcelWithOwnersAndOneOwnersListAfterEveryPress) {
  // The order matters to the second part of this test, which takes element 0, the attributes, to
  // build a page without owners.
  const KnFakeSite::Page parcelPage = {
      {"'Atributy parcely'", KnAttributesJson({{"Výměra [m2]:", "812"},
                                               {"Druh pozemku:", "zahrada"},
                                               {"Číslo LV:", "1234"},
                                               {"Parcelní číslo:", "2150/12"},
                                               {"Stavba na pozemku:", "č.p. 5", "https://kn.test/S/5"}})},
      {"'Vlastníci, jiní oprávnění'", OwnersJson({{"Vlastnické právo", "", 0}, {"Novák Jan", "1/1", 0}})}};
  ParcelSearchPage(parcelPage);
  TPozemekItem* parcel = nullptr;
  TVlastnikItem** owners = nullptr;
  EXPECT_EQ(GetPozemekKN(&parcel, &owners, 727181, "2150", "12", 0, nullptr, nullptr), 0);
  ASSERT_NE(parcel, nullptr);
  EXPECT_EQ(parcel->Vymera, 812.0);
  EXPECT_STREQ(parcel->DruhPozemku, "zahrada");
  EXPECT_EQ(parcel->CisloLV, 1234);
  // The field takes the link of the row, not its visible text, when the row has one.
  EXPECT_STREQ(parcel->StavbaNaPozemku, "https://kn.test/S/5");
  // The page does list a number, yet this export leaves it null, and the area code stays 0. The
  // list export above does fill the number.
  EXPECT_EQ(parcel->ParcelniCislo, nullptr);
  EXPECT_EQ(parcel->KodKU, 0);
  ASSERT_NE(owners, nullptr);
  EXPECT_STREQ(owners[0]->Nazev, "Novák Jan"_cp);
  EXPECT_EQ(owners[1], nullptr);
  EXPECT_EQ(FreePozemekKN(parcel, owners), 0);

  // The owners table missing: the parcel is the caller's all the same; in the manual window a
  // press reads the parcel and its owners (both readers run) and leaves one list of each.
  KnFakeSite::Page withoutOwners = {parcelPage[0]};
  ParcelSearchPage(withoutOwners);
  const std::size_t live = WebDeskLiveBlocks();
  // Swaps the page under the address already shown. The played site looks its page up for each
  // script, so the press sees the owners without a navigation.
  site.manual = [&] {
    ParcelSearchPage(parcelPage);
    return PressReadButton();
  };
  EXPECT_EQ(GetPozemekKN(&parcel, &owners, 727181, "2150", nullptr, 0, nullptr, nullptr), 0);
  ASSERT_NE(parcel, nullptr);
  ASSERT_NE(owners, nullptr);
  EXPECT_STREQ(owners[0]->Nazev, "Novák Jan"_cp);
  EXPECT_EQ(FreePozemekKN(parcel, owners), 0);
  // The parcel read before the manual window has to be released when the press reads it again;
  // otherwise one record would remain here.
  EXPECT_EQ(WebDeskLiveBlocks(), live);

  // The parcel script failing: no message, the manual window; the parcel record exists.
  site.manual = nullptr;
  // Messages pile up within a test, so the count before the call is what shows that it added none.
  const std::size_t shown = messages.Shown().size();
  site.failingScript = QStringLiteral("Atributy parcely");
  EXPECT_EQ(GetPozemekKN(&parcel, &owners, 727181, "2150", nullptr, 0, nullptr, nullptr), 1);
  EXPECT_EQ(messages.Shown().size(), shown);
  // Even on failure a parcel record is handed over, so the caller has to release it although the
  // result is 1.
  EXPECT_NE(parcel, nullptr);
  EXPECT_EQ(owners, nullptr);
  EXPECT_EQ(FreePozemekKN(parcel, owners), 0);
}

// Releasing nothing succeeds with 0, so a caller can release its variables without testing them
// first.
TEST(KnReleaseExports, AcceptNull) {
  EXPECT_EQ(FreePozemkyKN(nullptr), 0);
  EXPECT_EQ(FreePozemekKN(nullptr, nullptr), 0);
  EXPECT_EQ(FreeVlastniciKN(nullptr), 0);
}

}  // namespace
