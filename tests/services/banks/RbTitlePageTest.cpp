/*
 * Checks how an appraisal becomes the records of the RB title page and supervision page, together
 * with the texts and the risk list that feed them. A test writes raw values into the fixture's
 * appraisal, has a record filled from it and reads the result back by item name. After each
 * further change to the appraisal the test fills a new record, so steps within one test build on
 * each other and their order matters. Buildings, units and parcels are tied to the records of the
 * ownership deeds by index numbers, so a test that expects a label sets the same index on both
 * sides.
 */
#include "services/banks/rb/RbDataClasses.h"
#include "services/banks/rb/RbPropertyTexts.h"
#include "services/banks/rb/RbRiskList.h"
#include "services/banks/rb/RbSupervision.h"
#include "services/banks/rb/RbTitlePage.h"

#include "core/TaxaroVersion.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

class RbTitlePageTest : public BankAppraisalTest {
 protected:
  // This static function hides the one of the base class, and the test framework calls only this
  // one. The base's set-up therefore has to be called by hand, or the suite would run without it.
  static void SetUpTestSuite() {
    BankAppraisalTest::SetUpTestSuite();
    RegisterRbDataClasses();
  }

  // Builds a new record on every call, so nothing from an earlier fill can remain in the one
  // returned. Call it again after changing the appraisal.
  TKXDataClassObject Fill() {
    TKXDataClassObject record(&DC_TITULNI_RB_V);
    FillRbTitlePage(*review, record);
    return record;
  }

  // The counterpart of Fill() for the supervision page; it reads the same fixture appraisal into a
  // record of the other class.
  TKXDataClassObject Supervision() {
    TKXDataClassObject record(&DC_SUPERVIZE_RB_V);
    FillRbSupervision(*review, record);
    return record;
  }

  // Two overloads, because a temporary such as the result of Fill() does not bind to a plain
  // reference, while a named record does not bind to an rvalue reference. The text is returned by
  // value and so outlives the temporary record.
  static AnsiString Text(TKXDataObject&& record, const char* path) { return record.GetString(path); }
  static AnsiString Text(TKXDataObject& record, const char* path) { return record.GetString(path); }

  // The area is what the prices per square metre are divided by. With future set, the building
  // belongs to the future state and its area does not count for the current one.
  TKXObject* AddCountedBuilding(std::uint32_t deedIndex, double countedArea, bool future = false) {
    TKXObject* object = AddBuilding(deedIndex, future);
    Data(object).SetDouble("Zapocitatelna plocha", countedArea);
    return object;
  }

  // Gives the first ownership deed and creates it on the first call. Later calls in the same test
  // return that same deed, so buildings, units and parcels added through it end up together.
  TKXDataObject& Deed() {
    TKXDataObject& identification = *Root().GetDataObject("Listy vlastnictvi");
    TKXList* deeds = identification.GetList("Listy vlastnictvi");
    if (deeds->GetCount() == 0) AppendRecord(identification, "Listy vlastnictvi").SetString("Nazev", "1234");
    return *static_cast<TKXDataObject*>(deeds->GetItem(0)->GetInternalData());
  }
};

TEST_F(RbTitlePageTest, TheClassesHoldTheirItemsInOrderWithTheirDefaults) {
  // The lookup by name finds a class only once it is registered, and it must give the very same
  // object, not an equal one, hence the comparison of addresses.
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_TITULNI_ITEM_RB_V"), &DC_TITULNI_ITEM_RB_V);
  EXPECT_EQ(TKXDataClass::FindDataClass("DC_SUPERVIZE_RB_V"), &DC_SUPERVIZE_RB_V);
  TKXDataClassObject title(&DC_TITULNI_RB_V);
  EXPECT_EQ(title.GetByte("TypOdhadceRB"), 1);
  EXPECT_NE(title.GetDataObject("Zhotovitel"), nullptr);
  EXPECT_EQ(title.GetListClass("Items"), &DC_TITULNI_ITEM_RB_V);
  EXPECT_EQ(title.TestData("RBRizika"), dtRichText);
  EXPECT_EQ(title.TestData("Pocet stani"), dtWord);
  EXPECT_EQ(title.TestData("Typ nemovitosti RB"), dtWord);
  TKXDataClassObject item(&DC_TITULNI_ITEM_RB_V);
  for (const char* sub : {"DS", "DB", "SS", "BS"}) EXPECT_NE(item.GetDataObject(sub), nullptr) << sub;
  TKXDataClassObject supervision(&DC_SUPERVIZE_RB_V);
  EXPECT_EQ(supervision.TestData("JCena poz BS"), dtDouble);
}

// The orderer's parts are joined by commas; one the orderer lacks leaves no comma behind.
TEST_F(RbTitlePageTest, TheOrdererLineJoinsOnlyThePartsGiven) {
  EXPECT_EQ(Text(Fill(), "Objednatel full"), "");
  Title().SetString("Objednatel.Spolecnost", "ABC");
  Title().SetString("Objednatel.Telefon", "777");
  // The e-mail is still missing here, so this also shows that no comma trails after the last part
  // given.
  EXPECT_EQ(Text(Fill(), "Objednatel full"), "ABC, 777");
  Title().SetString("Objednatel.Email", "abc@example.cz");
  EXPECT_EQ(Text(Fill(), "Objednatel full"), "ABC, 777, abc@example.cz");
}

// The first price is 3 100 000 over 70.4 + 49.6 = 120 m², which is 25 833.33 and is rounded to 25
// 833. If the unused building's 500 m² counted too, the area would be 620 m² and the price 5 000.
TEST_F(RbTitlePageTest, TheUsualPricePerSquareMetreIsRoundedHalfUpOverTheUsedBuildings) {
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 3100000.0);
  AddCountedBuilding(1, 70.4);
  AddCountedBuilding(2, 49.6);
  TKXObject* unused = AddCountedBuilding(3, 500.0);
  unused->GetData().SetBool("Is used", false);
  EXPECT_DOUBLE_EQ(Fill().GetDouble("OCJ SS"), 25833.0);
  // The reference for an unwritten price is read from a record nobody filled, so the test follows
  // whatever the data class gives such an item instead of fixing a constant.
  const double unwritten = TKXDataClassObject(&DC_TITULNI_RB_V).GetDouble("OCJ BS");
  EXPECT_EQ(std::isnan(Fill().GetDouble("OCJ BS")), std::isnan(unwritten));

  // Under construction the future price goes over the same area; 2 500 000 over 80 m² is 31 250.
  SetType(11, 2);
  Root().SetDouble("Rekapitulace.Obvykla cena SS", 2500000.0);
  Root().SetDouble("Rekapitulace.Obvykla cena BS", 3000000.0);
  // Changes the first building from 70.4 to 30.4 m², so the used area becomes 30.4 + 49.6 = 80 m².
  // The same 80 m² then serves both prices: 3 000 000 for the future state gives 37 500.
  Data(static_cast<TKXObject*>(review->Objects(false)->GetItem(0))).SetDouble("Zapocitatelna plocha", 30.4);
  TKXDataClassObject building = Fill();
  EXPECT_DOUBLE_EQ(building.GetDouble("OCJ SS"), 31250.0);
  EXPECT_DOUBLE_EQ(building.GetDouble("OCJ BS"), 37500.0);

  // A separate future state takes its own buildings' area, and only when it has one.
  SetType(11, 4);
  EXPECT_EQ(Fill().GetDouble("OCJ BS"), unwritten);
  // The future price now goes over this building alone: 3 000 000 over 100 m² is 30 000, where the
  // current state's 80 m² would still give 37 500.
  AddCountedBuilding(1, 100.0, true);
  EXPECT_DOUBLE_EQ(Fill().GetDouble("OCJ BS"), 30000.0);

  // An area of 0.5 m² or less, or an unfilled one, leaves the price empty.
  Data(static_cast<TKXObject*>(review->Objects(false)->GetItem(1))).SetDouble("Zapocitatelna plocha", kNoValue);
  // The first building still has its 30.4 m². One unfilled area among the used buildings is thus
  // enough to empty the price; it is not skipped with the rest summed.
  EXPECT_TRUE(is_NaN(Fill().GetDouble("OCJ SS")));
}

// The full number joins the appraiser's personal number, the appraisal's own number and the year
// of its date: 88, 7 and 12.12.2023 give 88/7/2023.
TEST_F(RbTitlePageTest, NumberUseAndKindOfTheAppraisal) {
  OptionGroup(ogBanky)->SetString("RB.Osobni cislo", "88");
  Title().SetString("Cislo odhadu", "7");
  Title().SetString("Datum vyhotoveni", "12.12.2023");
  Root().SetByte("Nalez.Druh vyuziti", 0x24);
  Root().SetByte("Nalez.Druh vyuziti BS", 0x06);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Cislo odhadu txt"), "88/7/2023");
  // Each of the two use values has two bits set, yet each prints a single word, and the two states
  // are read from separate items. The expected texts go through _cp because the record holds its
  // strings in code page 1250; plain literals would differ at the accented letters.
  EXPECT_EQ(Text(record, "Forma uzivani txt"), "podnikání"_cp);
  EXPECT_EQ(Text(record, "Forma uzivani BS txt"), "pronájem"_cp);
  // Compared with the running version rather than a literal, so a new release does not break the
  // test.
  EXPECT_EQ(Text(record, "TXA version"), RunningVersion().ToString());
  EXPECT_EQ(Text(record, "Typ oceneni txt"), "ocenění stávajícího stavu"_cp);
  EXPECT_TRUE(record.GetBool("IsRD"));
  EXPECT_FALSE(record.GetBool("IsOstatni"));
  EXPECT_EQ(record.GetByte("TypOdhadceRB"), 1);
  // From here on the same appraisal is changed and filled again. The number loses its prefix and
  // year, a use of zero prints nothing, and the kind moves from IsRD to IsBD.
  Root().SetByte("Druh odhadu", 2);
  Root().SetByte("Nalez.Druh vyuziti", 0);
  SetType(73, 1);
  TKXDataClassObject bare = Fill();
  EXPECT_EQ(Text(bare, "Cislo odhadu txt"), "7");
  EXPECT_EQ(Text(bare, "Forma uzivani txt"), "");
  EXPECT_TRUE(bare.GetBool("IsBD"));
  EXPECT_FALSE(bare.GetBool("IsRD"));
  EXPECT_FALSE(bare.GetBool("IsOstatni"));
}

TEST_F(RbTitlePageTest, BuildingAndLandTextsComeFromTheFirstMethodsOfEachState) {
  TKXObject* house = AddCountedBuilding(1, 100.0);
  Data(house).SetDword("Vytapeni", 8);
  Data(house).SetDword("Konstrukcni charakteristika", 5);
  Data(house).SetDword("Pocet bytovych jednotek", 2);
  Data(house).SetWord("Pocet stani", 3);
  Results(house).SetString("Typ txt", "3+1");
  TKXObject* future = AddCountedBuilding(1, 120.0, true);
  Data(future).SetDword("Vytapeni", 24);  // not in the title page's table: left unwritten
  Data(future).SetDword("Konstrukcni charakteristika", 1);
  Data(future).SetDword("Pocet bytovych jednotek", 4);
  // One land object of 800 m² carries a total for each state: 1 200 000 over 800 is 1 500 for the
  // current one, and 1 600 000 over 800 is 2 000 for the future one.
  AddLand(800.0, 1200000.0).SetDouble("Celkova cena B", 1600000.0);
  SetType(11, 4);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Vytapeni txt"), "ústřední / etážové - tepelné čerpadlo"_cp);
  EXPECT_EQ(Text(record, "Konstrukce txt"), "dřevěná (srub, montovaná na bázi dřeva a lehkých hmot)"_cp);
  EXPECT_EQ(Text(record, "Vytapeni BS txt"), "");
  EXPECT_EQ(Text(record, "Konstrukce BS txt"), "zděná (cihlová, skelet s masivní cihlovou vyzdívkou)"_cp);
  EXPECT_EQ(record.GetDword("Pocet bytu"), 2u);
  EXPECT_EQ(record.GetDword("Pocet bytu BS"), 4u);
  EXPECT_EQ(record.GetWord("Pocet stani"), 3);
  EXPECT_EQ(Text(record, "Dispozice txt"), "3+1");
  EXPECT_DOUBLE_EQ(record.GetDouble("JC Poz S"), 1500.0);
  EXPECT_DOUBLE_EQ(record.GetDouble("JC Poz B"), 2000.0);
  // Two buildings were added under deed index 1, one for each state, yet the list has a single
  // item, marked by IsBS. The land adds no item of its own.
  ASSERT_EQ(record.GetList("Items")->GetCount(), 1);
  EXPECT_TRUE(record.GetBool("Items.#0.IsBS"));
  EXPECT_EQ(Text(record, "Na pozemku txt"), "na pozemku parc. č."_cp);
}

TEST_F(RbTitlePageTest, TheAttachedPagesSkipAnUnfilledCount) {
  TKXDataObject& attachments = *Root().GetDataObject("Podklady");
  // The last row carries the marker for an unfilled count. It must be left out of the sum, not
  // added as a number, so that 3 + 4 = 7 remains.
  for (std::uint32_t pages : {3u, 4u, kEmptyDword}) {
    TKXDataClassObject& row = AppendRecord(attachments, "Podklady");
    row.SetDword("Počet stran"_cp, pages);
    row.SetBool("Příloha"_cp, true);
  }
  EXPECT_EQ(Fill().GetDword("Pocet stran priloh"), 7u);
}

TEST_F(RbTitlePageTest, UnitsOfASetAreListedWithTheFirstUnitsBuildingAndShare) {
  TKXDataObject& deed = Deed();
  TKXDataClassObject& building = AppendRecord(deed, "Stavby");
  building.SetDword("Index", 10);
  building.SetString("CPAll", "č.p. 12"_cp);
  const char* const units[][2] = {{"12", "1"}, {"12", "2"}, {"12", "3"}};
  for (std::uint32_t i = 0; i < 3; ++i) {
    TKXDataClassObject& unit = AppendRecord(deed, "Jednotky");
    unit.SetDword("Index", 20 + i);
    unit.SetDword("StavbaIdx", 10);
    unit.SetString("CisloStavby", units[i][0]);
    unit.SetString("CisloJednotky", units[i][1]);
    // The numerators are 100, 101 and 102, so the 100 expected below can only be the first unit's
    // share, neither the last one nor the sum of 303.
    unit.SetQword("SPodil 1", 100 + i);
    unit.SetQword("SPodil 2", 1000);
    // The links run by index: this appraised object points to unit 20 + i of the deed, and the
    // unit points through StavbaIdx to building 10, which supplies the house number.
    AddBuilding(20 + i);
  }
  SetType(83, 1);
  TKXDataClassObject record = Fill();
  EXPECT_EQ(Text(record, "Cislo bytove jednotky"), "12/1, 12/2, 12/3");
  EXPECT_EQ(Text(record, "Cislo popisne"), "č.p. 12"_cp);
  EXPECT_EQ(record.GetQword("SPodil 1"), 100u);
  EXPECT_EQ(record.GetQword("SPodil 2"), 1000u);
  EXPECT_EQ(record.GetList("Items")->GetCount(), 3);
}

TEST_F(RbTitlePageTest, TheParcelsOfEveryLandObjectFollowEachOtherAndTheUnitsShareEndsTheDescription) {
  TKXDataObject& deed = Deed();
  const char* const numbers[][2] = {{"10", ""}, {"11", "2"}};
  for (std::uint32_t i = 0; i < 2; ++i) {
    TKXDataClassObject& parcel = AppendRecord(deed, "Pozemky");
    parcel.SetDword("Index", 30 + i);
    parcel.SetDword("CislovaniCode", 1);
    parcel.SetString("PCKmen", numbers[i][0]);
    parcel.SetString("PCPoddeleni", numbers[i][1]);
    // Each parcel gets a land object of its own, and the row in it refers to the deed's parcel by
    // index. The joined text therefore has to cross from one land object to the next.
    TKXDataClassObject& row = AppendRecord(AddLand(500.0), "Pozemky");
    row.SetDword("Index", 30 + i);
  }
  AppendRecord(AddLand(10.0), "Pozemky").SetDword("Index", 77);  // a parcel of no deed is left out
  TKXDataObject* identification = Root().GetDataObject("Listy vlastnictvi");
  const AnsiString first = ParcelLabel(identification, *static_cast<TKXDataObject*>(deed.GetList("Pozemky")->GetItem(0)->GetInternalData()), false, false);
  const AnsiString second = ParcelLabel(identification, *static_cast<TKXDataObject*>(deed.GetList("Pozemky")->GetItem(1)->GetInternalData()), false, false);
  EXPECT_EQ(first, "10");
  EXPECT_EQ(second, "11/2");
  EXPECT_EQ(LandParcelsText(*review), "10, 11/2");
  EXPECT_EQ(Text(Fill(), "Parcelni cisla txt"), "10, 11/2");

  TKXDataClassObject& building = AppendRecord(deed, "Stavby");
  building.SetDword("Index", 10);
  // The building holds the bare number here, while the description expected below reads "č.p. 12",
  // so the prefix is added when the text is made.
  building.SetString("CPAll", "12");
  TKXDataClassObject& unit = AppendRecord(deed, "Jednotky");
  unit.SetDword("Index", 20);
  unit.SetDword("StavbaIdx", 10);
  unit.SetString("CisloStavby", "12");
  unit.SetString("CisloJednotky", "3");
  // Both shares start as 1/2, the unit's in SPodil 1 and 2 and the land's in SPodil P1 and P2.
  for (const char* share : {"SPodil 1", "SPodil P1"}) unit.SetQword(share, 1);
  for (const char* share : {"SPodil 2", "SPodil P2"}) unit.SetQword(share, 2);
  AddBuilding(20);
  SetType(21, 1);
  const auto endsWith = [](const AnsiString& text, const AnsiString& end) {
    // The length is compared first because the sizes are unsigned: for a text shorter than the
    // ending the subtraction would wrap round, and compare would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  identification->SetString("KU TXT", "Jihlava");
  const AnsiString sameShares = RbPropertyDescriptionText(*review);
  // The unit's building stands on no parcel of the deeds: no parcel is named, nor its words.
  EXPECT_NE(sameShares.find(" číslo jednotky 12/3 v budově č.p. 12 včetně "_cp), AnsiString::npos) << sameShares;
  EXPECT_NE(sameShares.find(" včetně spoluvlastnického podílu 1/2 na společných částech domu"_cp), AnsiString::npos);
  // The land share becomes 1/4 and differs from the 1/2 in the common parts, so the description
  // has to name the two shares separately.
  unit.SetQword("SPodil P2", 4);
  const AnsiString landShare = RbPropertyDescriptionText(*review);
  EXPECT_NE(landShare.find(" na společných částech domu a spoluvlastnického podílu 1/4 na pozemku"_cp), AnsiString::npos)
      << landShare;
  EXPECT_TRUE(endsWith(landShare, "."));
}

// Making the page reads the protocols' building without writing it into them.
TEST_F(RbTitlePageTest, TheProtocolsBuildingNamesAnAddresslessPropertyWithoutChangingTheProtocols) {
  TKXDataClassObject& building = AppendRecord(Deed(), "Stavby");
  building.SetDword("Index", 10);
  building.SetString("CPAll", "č.p. 12"_cp);
  TKXDataClassObject& protocol = AppendRecord(Root(), "Protokoly");
  protocol.SetDword("IdxStavbaProtokolLV", 10);
  // Both items get a recognisable old text. If filling the page wrote the building's label back
  // into the protocol, the checks after Fill() would no longer find it.
  protocol.SetString("Hlavni stavba", "dříve"_cp);
  protocol.SetString("Adresa nemovitosti", "dříve"_cp);
  const AnsiString label = RbProtocolBuildingText(Root());
  EXPECT_FALSE(label.empty());
  EXPECT_EQ(Text(Fill(), "Adresa nemovitosti"), label);
  EXPECT_EQ(Text(protocol, "Hlavni stavba"), "dříve"_cp);
  EXPECT_EQ(Text(protocol, "Adresa nemovitosti"), "dříve"_cp);
  // No building of the deeds has index 99, and an index that leads nowhere gives an empty text.
  protocol.SetDword("IdxStavbaProtokolLV", 99);
  EXPECT_EQ(RbProtocolBuildingText(Root()), "");
}

TEST_F(RbTitlePageTest, OnlyAPresentRiskMarksThePageAsHavingRisks) {
  const TRbRiskList none = BuildRbRiskList(Root());
  EXPECT_FALSE(none.anyRisk);
  // Risks never answered state nothing, and the page's list stays empty.
  EXPECT_EQ(none.lines, "");
  EXPECT_TRUE(Fill().GetRichText("RBRizika")->IsEmpty());
  // Every answer 2 adds a line and marks the page; no other answer marks it.
  TKXDataObject& risks = *Root().GetDataObject("Rizika");
  // The number passed last takes the place of the % in the path, so the loop answers items 0 to
  // 16. The second loop overwrites the same answers, which leaves the answer as the only
  // difference between the two lists.
  for (std::uint8_t item = 0; item < 17; ++item) risks.SetByte("Rizika pravo.%", 1, item);
  EXPECT_FALSE(BuildRbRiskList(Root()).anyRisk);
  for (std::uint8_t item = 0; item < 17; ++item) risks.SetByte("Rizika pravo.%", 2, item);
  const TRbRiskList present = BuildRbRiskList(Root());
  // This has to stop the test on failure: with an empty text the size minus 2 below would wrap
  // round and substr would throw.
  ASSERT_FALSE(present.lines.empty());
  EXPECT_TRUE(present.anyRisk);
  EXPECT_EQ(present.lines.substr(present.lines.size() - 2), "\r\n");
  TKXDataClassObject record = Fill();
  EXPECT_EQ(record.GetBool("IsRBRizika"), present.anyRisk);
  const AnsiString rtf = record.GetRichText("RBRizika")->GetRtfText()->GetRtf();
  EXPECT_NE(rtf.find("Arial Narrow"), AnsiString::npos);
  // RTF gives font sizes in half-points, so fs20 is 10 points.
  EXPECT_NE(rtf.find("\\fs20"), AnsiString::npos);
}

TEST_F(RbTitlePageTest, TheSupervisionSumsTheRecapitulationOfTheStatesShown) {
  TKXDataObject& recapitulation = *Root().GetDataObject("Rekapitulace");
  for (double value : {1000000.0, 500000.0}) {
    TKXDataClassObject& row = AppendRecord(recapitulation, "SS");
    row.SetDouble("Vecna hodnota", value);
    row.SetDouble("Hodnota pozemku", 1.0);
    // Only the first row lacks a comparison value and the second has 7, so the sum shows that a
    // single empty row is enough to empty it.
    row.SetDouble("Porovnavaci hodnota", value == 1000000.0 ? kNoValue : 7.0);
  }
  TKXDataClassObject record = Supervision();
  EXPECT_DOUBLE_EQ(record.GetDouble("Vecna celkem SS"), 1500000.0);
  EXPECT_DOUBLE_EQ(record.GetDouble("Vecna poz SS"), 2.0);
  // No row sets this value, and the sum reads 0. An item left at its default differs from one
  // explicitly emptied, as the next check shows.
  EXPECT_DOUBLE_EQ(record.GetDouble("Vynosova SS"), 0.0);
  EXPECT_TRUE(is_NaN(record.GetDouble("Porovnavaci SS")));  // an empty value empties its sum
  EXPECT_TRUE(record.GetBool("IsHodnoty"));
  // An appraisal without a value gives the page no figure to print.
  TKXReview bare{review->GetMethodology()};
  TKXDataClassObject empty(&DC_SUPERVIZE_RB_V);
  FillRbSupervision(bare, empty);
  EXPECT_FALSE(empty.GetBool("IsHodnoty"));

  TKXObject* house = AddBuilding(1);
  Data(house).SetDouble("Opotrebeni.Opotrebeni", 12.5);
  AddLand(100.0).SetDouble("Jednotkova cena", 900.0);
  TKXDataClassObject withMethods = Supervision();
  EXPECT_DOUBLE_EQ(withMethods.GetDouble("Opotrebeni SS"), 12.5);
  EXPECT_DOUBLE_EQ(withMethods.GetDouble("JCena poz SS"), 900.0);

  // Under construction a future building has no wear in either state.
  SetType(11, 2);
  // The current house still has its wear of 12.5, yet with the type under construction and a
  // future building present both states report a real 0, not an empty value.
  AddBuilding(1, true);
  TKXDataClassObject underConstruction = Supervision();
  EXPECT_DOUBLE_EQ(underConstruction.GetDouble("Opotrebeni SS"), 0.0);
  EXPECT_DOUBLE_EQ(underConstruction.GetDouble("Opotrebeni BS"), 0.0);
  EXPECT_DOUBLE_EQ(underConstruction.GetDouble("Vecna celkem BS"), 0.0);
}

// What the valuation type does not show, or what no method gives, stays empty and never reads
// as a real 0: a template's condition and the printed figure tell the two apart.
TEST_F(RbTitlePageTest, TheSupervisionLeavesEmptyWhatTheValuationTypeDoesNotShow) {
  const char* const sums[] = {"Vecna celkem", "Reprodukcni stavby", "Vecna poz", "Vynosova", "Porovnavaci"};
  struct EmptyCase {
    std::uint32_t buildingType;
    bool currentBuilding;
    bool futureBuilding;
    bool landObject;
    // Names the method items expected to be empty. An item not named must read exactly 0, so
    // leaving one out of a case makes the test fail rather than pass unnoticed.
    std::vector<std::string> empty;
  };
  const EmptyCase cases[] = {
      // The current state alone: every future item, and the items of the missing methods.
      {1, false, false, false, {"Opotrebeni SS", "Opotrebeni BS", "JCena poz SS", "JCena poz BS"}},
      {1, true, false, true, {"Opotrebeni BS", "JCena poz BS"}},
      // Under construction without a future building: no wear in either state.
      {2, true, false, true, {"Opotrebeni SS", "Opotrebeni BS"}},
      // A reconstruction without land: no unit price in either state.
      {4, true, true, false, {"JCena poz SS", "JCena poz BS"}},
  };
  for (const EmptyCase& c : cases) {
    SCOPED_TRACE(c.buildingType);
    // Each case on an appraisal of its own.
    TearDown();
    SetUp();
    SetType(11, c.buildingType);
    // The wear is written as an explicit 0, and the land prices below likewise, so a figure that
    // exists and is zero can be told from one that is missing.
    if (c.currentBuilding) Data(AddBuilding(1)).SetDouble("Opotrebeni.Opotrebeni", 0.0);
    if (c.futureBuilding) Data(AddBuilding(1, true)).SetDouble("Opotrebeni.Opotrebeni", 0.0);
    if (c.landObject) {
      TKXDataClassObject& land = AddLand(100.0);
      land.SetDouble("Jednotkova cena", 0.0);
      land.SetDouble("Jednotkova cena B", 0.0);
    }
    TKXDataClassObject record = Supervision();
    // The methods' figures: empty where the case says, a real 0 everywhere else.
    for (const char* item : {"Opotrebeni SS", "Opotrebeni BS", "JCena poz SS", "JCena poz BS"}) {
      if (std::find(c.empty.begin(), c.empty.end(), item) != c.empty.end())
        EXPECT_TRUE(is_NaN(record.GetDouble(item))) << item;
      else
        EXPECT_DOUBLE_EQ(record.GetDouble(item), 0.0) << item;
    }
    for (const char* sum : sums) {
      EXPECT_DOUBLE_EQ(record.GetDouble((AnsiString(sum) + " SS").c_str()), 0.0) << sum;
      const double future = record.GetDouble((AnsiString(sum) + " BS").c_str());
      // No case adds recapitulation rows, so the sums of a state that is shown read 0. The future
      // sums are empty only for type 1, which has no future state; types 2 and 4 give 0 even
      // without a future building or land.
      EXPECT_EQ(is_NaN(future), c.buildingType == 1) << sum;
    }
  }
}

}  // namespace
