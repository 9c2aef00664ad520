/*
 * Checks how the texts read from a stand's page become stands and then records for the caller.
 * Small helpers parse numbers and dates, AppendStands turns the script results into storeys with
 * their species rows, and HandOverStands puts these into null-ended lists that FreeUHUL takes
 * back. The stand tests start from one sample of two storeys, and some change single parts of it
 * to reach the edge cases.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "webdesk/JsonReader.h"
#include "webdesk/WebDeskHeap.h"
#include "webdesk/lookups/ForestNumbers.h"
#include "webdesk/lookups/ForestStands.h"

#include <gtest/gtest.h>

extern "C" {
webdesk_abi::FreeUHUL FreeUHUL;
}

namespace {

// Comma and point both separate decimals. A part that does not read as a number counts as zero
// while the other is kept, so "x,5" gives 0.5 and "7,y" gives 7.
TEST(ForestNumbersTest, DecimalTextsRoundToTwoPlacesAndHalvesAwayFromZero) {
  const struct {
    const char* text;
    double value;
  } decimals[] = {{"0,56", 0.56}, {"1.5", 1.5},    {"2", 2},       {"0,125", 0.13}, {"3,14159", 3.14},
                  {"12.3,4", 12}, {"x,5", 0.5}, {"7,y", 7},      {"", 0},         {",05", 0.05}};
  for (const auto& d : decimals) EXPECT_DOUBLE_EQ(ParseDecimalText(QString::fromUtf8(d.text)), d.value) << d.text;

  // 2.4999999999999 must round to 3 though 2.49 stays 2: a value a hair below a half counts as the
  // half, because binary fractions can fall just short. 1.005 times 100 comes to
  // 100.49999999999999 and still has to end as 1.01.
  const struct {
    double value, rounded;
  } halves[] = {{2.5, 3}, {-2.5, -3}, {2.4999999999999, 3}, {2.49, 2}, {-2.49, -2}, {0, 0}, {1300.0000000000002, 1300}};
  for (const auto& h : halves) EXPECT_DOUBLE_EQ(RoundHalfAway(h.value), h.rounded) << h.value;
  EXPECT_DOUBLE_EQ(RoundTo2(1.005), 1.01);
  EXPECT_EQ(StandInteger(" 110 "), 110);
  EXPECT_EQ(StandInteger("11a"), 0);
}

// Days count from 30.12.1899 as day 0, so 15.03.2019 is 43539. A day that does not exist, such as
// 31.02.2019, gives 0 just like a text without a full date.
TEST(ForestNumbersTest, TheValidityGivesItsFirstDayOrNothingForNoDate) {
  EXPECT_DOUBLE_EQ(PlatnostOd("15.03.2019-14.03.2029"), 43539);
  EXPECT_DOUBLE_EQ(PlatnostOd("1.1.2013-31.12.2022"), 41275);
  for (const char* invalid : {"", "2019-2029", "31.02.2019-1.1.2020", "x.y.z-"}) EXPECT_DOUBLE_EQ(PlatnostOd(invalid), 0) << invalid;
}

// The scripts' results for one stand of two storeys as the geoportal's book shows it.
const char* const kLabels =
    R"(["Oddělení:","12","Platnost:","15.03.2019-14.03.2029","Dílec:","a","Porost:","3","Kategorie:","10"])";

QString Storey(const char* label, const char* area, const char* rotation, const char* species, const char* forest) {
  return QStringLiteral(R"({"etaz":["Etáž:","%1","Parc. plocha etáže:","%2","Obmýtí/obnovní doba:","%3"],)"
                        R"("hlavicka":["x","45","7","z"],"porost":[%4],"zalesneni":[%5]})")
      .arg(QString::fromUtf8(label), QString::fromUtf8(area), QString::fromUtf8(rotation), QString::fromUtf8(species),
           QString::fromUtf8(forest));
}

TStandScriptResults TwoStoreys() {
  // The fir after the total row and, further down, the afforestation row with only two cells are
  // there to be left out.
  const char* species =
      R"(["smrk ztepilý","SM","70","a","b","c","","31"],["buk lesní","BK","30","a","b","c","28","29"],)"
      R"(["","Celkem:","100","","","","",""],["jedle","JD","5","","","","1",""])";
  const char* forest = R"(["modřín","x","MD","0,05"],["bez kódu","x"],["","Celkem:","",""])";
  return {QStringLiteral("\"PSK 12a\""), QString::fromUtf8(kLabels),
          QLatin1Char('[') + Storey("1", "0,125", "110/20", species, forest) + QLatin1Char(',') +
              Storey("2", "3,14159", "90", R"(["dub","DB","100","","","","4",""])", "") + QLatin1Char(']')};
}

TEST(ForestStandsTest, StoreysCarryTheStandTheirAreasAndTheirSpeciesRows) {
  std::vector<TEtaz> stands;
  TipwJSON json;
  ASSERT_EQ(AppendStands(stands, json, TwoStoreys(), false), 2);
  const TEtaz& first = stands[0];
  // The values 12, a and 3 of the first, third and fourth labels join to 12a3; a species row adds
  // its storey number, which gives 12a31 and 12a32.
  EXPECT_EQ(first.StandId, "12a3");
  EXPECT_EQ(first.Platnost, "15.03.2019-14.03.2029");
  EXPECT_EQ(first.PskText, "PSK 12a");
  // The area is rounded to two places in hectares before it becomes square metres: 0.125 turns
  // into 0.13 and so into 1300, not 1250.
  EXPECT_EQ(first.PlochaEtaze, 1300);
  EXPECT_EQ(stands[1].PlochaEtaze, 31400);
  // The total row ends the species; the row after it is not read.
  ASSERT_EQ(first.Porosty.size(), 2u);
  const TEtazPorost& spruce = first.Porosty[0];
  EXPECT_EQ(spruce.PorostEtaz, "12a31");
  EXPECT_EQ(spruce.Drevina, "SM");
  EXPECT_EQ(spruce.DrevinaNazev, "smrk ztepilý"_cp);
  EXPECT_EQ(spruce.PlochaEtaze, 1300);
  EXPECT_EQ(spruce.Podil, 70);
  EXPECT_EQ(spruce.Obmyti, 110);
  EXPECT_EQ(spruce.Hlavicka1, 45);
  EXPECT_EQ(spruce.Hlavicka2, 7);
  // An empty sixth cell gives way to the seventh.
  EXPECT_EQ(spruce.Sloupec6, 31);
  EXPECT_EQ(first.Porosty[1].Sloupec6, 28);
  EXPECT_EQ(stands[1].Porosty.at(0).PorostEtaz, "12a32");
  EXPECT_EQ(stands[1].Porosty.at(0).Obmyti, 90);
}

TEST(ForestStandsTest, AfforestationRowsComeOnlyWhenAskedWithTheirShareOfTheStoreyInSquareMetres) {
  std::vector<TEtaz> stands;
  TipwJSON json;
  ASSERT_EQ(AppendStands(stands, json, TwoStoreys(), true), 2);
  ASSERT_EQ(stands[0].Porosty.size(), 3u);
  const TEtazPorost& larch = stands[0].Porosty[2];
  EXPECT_EQ(larch.DrevinaNazev, "zalesnění modřín"_cp);
  EXPECT_EQ(larch.Drevina, "MD");
  // 0.05 ha is 500 m² of the storey's 1300 m².
  EXPECT_EQ(larch.Podil, 38);
  // An afforestation row takes the rotation and the second header number from its storey, but
  // leaves the first header number and column six at 0.
  EXPECT_EQ(larch.Hlavicka1, 0);
  EXPECT_EQ(larch.Sloupec6, 0);
  EXPECT_EQ(larch.Hlavicka2, 7);
  EXPECT_EQ(larch.Obmyti, 110);
}

TEST(ForestStandsTest, ASecondPressSkipsTheStoreysAlreadyHeldAndFailedScriptsLeaveTheirPartEmpty) {
  std::vector<TEtaz> stands;
  TipwJSON json;
  ASSERT_EQ(AppendStands(stands, json, TwoStoreys(), false), 2);
  // The second call answers 2 again, neither 0 nor 4.
  EXPECT_EQ(AppendStands(stands, json, TwoStoreys(), false), 2);

  TStandScriptResults withoutLabels = TwoStoreys();
  // Without labels the stand id is empty, so the species row's id shrinks to the storey number
  // "1".
  withoutLabels.Labels.reset();
  withoutLabels.Group = QStringLiteral("null");
  std::vector<TEtaz> anonymous;
  ASSERT_EQ(AppendStands(anonymous, json, withoutLabels, false), 2);
  EXPECT_EQ(anonymous[0].StandId, "");
  EXPECT_EQ(anonymous[0].PskText, "");
  EXPECT_EQ(anonymous[0].Porosty[0].PorostEtaz, "1");

  TStandScriptResults withoutStoreys = TwoStoreys();
  withoutStoreys.Storeys.reset();
  std::vector<TEtaz> none;
  EXPECT_EQ(AppendStands(none, json, withoutStoreys, true), 0);
  withoutStoreys.Storeys = QStringLiteral("null");
  EXPECT_EQ(AppendStands(none, json, withoutStoreys, true), 0);
}

TEST(ForestStandsTest, AStoreyWithoutItsLabelsReadsNothingOfTheStoreyBeforeIt) {
  TStandScriptResults results = TwoStoreys();
  // The second storey lacks its area label, its header cells and the row cells after the species
  // code, while the first has values for them that would show if they were carried over.
  results.Storeys = QStringLiteral(R"([{"etaz":["Etáž:","1","Parc. plocha etáže:","2"],"hlavicka":["","9","8"],)"
                                   R"("porost":[["a","SM","60","","","","5",""]],"zalesneni":[]},)"
                                   R"({"etaz":["Etáž:","2"],"hlavicka":[],"porost":[["b","BK","40"]],"zalesneni":[]}])");
  std::vector<TEtaz> stands;
  TipwJSON json;
  ASSERT_EQ(AppendStands(stands, json, results, false), 2);
  EXPECT_EQ(stands[0].PlochaEtaze, 20000);
  const TEtazPorost& beech = stands[1].Porosty.at(0);
  EXPECT_EQ(stands[1].PlochaEtaze, 0);
  EXPECT_EQ(beech.Hlavicka1, 0);
  EXPECT_EQ(beech.Sloupec6, 0);
  // Its row has no share cell: the 60 of the storey before does not carry over.
  EXPECT_EQ(beech.Podil, 0);
  EXPECT_EQ(beech.Drevina, "BK");
}

TEST(ForestStandsTest, RecordsGoToTheCallerWithTheirRowListsAndComeBack) {
  std::vector<TEtaz> stands;
  TipwJSON json;
  AppendStands(stands, json, TwoStoreys(), true);
  TUHULItem** list = HandOverStands(stands);
  ASSERT_NE(list[0], nullptr);
  EXPECT_STREQ(list[0]->StandId, "12a3");
  EXPECT_DOUBLE_EQ(list[0]->PlatnostOd, 43539);
  EXPECT_EQ(list[0]->PlochaEtaze, 1300);
  EXPECT_STREQ(list[0]->Porosty[2]->DrevinaNazev, "zalesn\xECn\xED mod\xF8\xEDn");
  EXPECT_EQ(list[0]->Porosty[3], nullptr);
  EXPECT_EQ(list[2], nullptr);
  // The row list is noted before the call, since list[1] cannot be read once FreeUHUL has run.
  TUHULPorostItem** rows = list[1]->Porosty;
  EXPECT_EQ(FreeUHUL(list), 0);
  EXPECT_FALSE(WebDeskOwns(rows));
  EXPECT_FALSE(WebDeskOwns(list));

  // No stands still give a list that is not null and holds just its null end, so it has to be
  // freed too.
  TUHULItem** empty = HandOverStands({});
  EXPECT_EQ(empty[0], nullptr);
  EXPECT_EQ(FreeUHUL(empty), 0);
  EXPECT_EQ(FreeUHUL(nullptr), 0);
}

}  // namespace
