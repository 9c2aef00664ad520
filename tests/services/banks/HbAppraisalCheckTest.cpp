/*
 * Runs the mortgage bank's appraisal check and compares its complete list of findings, including
 * kind, text, key and order. The fixture builds a land appraisal that passes, each test then
 * spoils or adds some data, and Check() runs the rules on a new list. Because whole lists are
 * compared, an extra finding fails a test just as a missing one does. Many tests end by switching
 * the type or state to show where a rule stops applying. The last test reaches the same check
 * through the registration by methodology.
 */
#include "services/banks/csob/mortgage/check/HbAppraisalCheck.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXFile.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/check/AppraisalCheck.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::kNoValue;

// A finding: its kind (error or warning), text and key.
using HbFinding = std::tuple<EKXConsistItemType, std::string, std::string>;

// Turns the list into plain tuples that can be compared with ==. The order of the list is kept, so
// the expected vectors also fix the order in which the rules report.
std::vector<HbFinding> HbFindingsOf(const TKXConsistList& list) {
  std::vector<HbFinding> found;
  for (std::uint32_t i = 0; i < list.Count(); ++i) {
    const TKXConsistItem item = list.GetItem(i);
    found.emplace_back(item.GetType(), std::string(item.GetText().c_str()), std::string(item.GetSource().c_str()));
  }
  return found;
}

HbFinding HbError(const std::string& text, const char* key) { return {ciError, text, key}; }
HbFinding HbWarning(const std::string& text, const char* key) { return {ciWarning, text, key}; }

// A land appraisal of the mortgage bank's group whose every rule passes, so a test sees only
// the findings of what it spoils.
class HbCheckTest : public BankAppraisalTest {
 protected:
  // Fills what the rules ask of an external land appraisal: purpose, client's town and postcode,
  // both finding texts and the five risk answers. A new rule that applies to this appraisal needs
  // its data added here, or nearly every test will report an extra finding.
  void SetUp() override {
    BankAppraisalTest::SetUp();
    Root().SetDword("Titulni strana.Metodika", 21);
    SetType(61, 1);
    Root().SetByte("Druh odhadu", 1);
    Title().SetString("Ucel oceneni", "úvěr"_cp);
    Title().SetString("Objednatel.Mesto", "Jihlava");
    Title().SetString("Objednatel.PSC", "58601");
    SetRichText(*Root().GetDataObject("Nalez"), "Mistopis TXT", "Obec");
    SetRichText(*Root().GetDataObject("Nalez"), "Celkovy popis TXT", "Dům");
    Root().SetDword("Rizika.RizikoPovodniZH", 1);
    for (const char* item : {"Rizika.Rizika misto.#10", "Rizika.Rizika misto.#11", "Rizika.Rizika misto.#13",
                             "Rizika.Rizika misto.#14"})
      Root().SetByte(item, 1);
  }

  // Each run starts with an empty list, so findings do not add up when a test checks repeatedly.
  // The return value must be 0 even when errors are found; the findings travel only through the
  // list.
  std::vector<HbFinding> Check() {
    TKXConsistList list;
    EXPECT_EQ(CheckHbAppraisal(*review, list), 0);
    return HbFindingsOf(list);
  }

  static void SetRichText(TKXDataObject& record, const char* item, const char* text) {
    // The slot is taken by reference, so a storage created here stays in the record. A null slot
    // has to be filled first, and an existing storage is reused with its text replaced.
    TWPRtfStorage*& slot = record.GetRichText(item);
    if (!slot) slot = new TWPRtfStorage();
    slot->GetRtfText()->SetRtf(std::string("{\\rtf1 ") + text + "}");
  }

  static TKXDataClassObject& AddAreaRow(TKXDataObject& owner, std::uint8_t areaType, const char* area) {
    TKXDataClassObject& row = AppendRecord(owner, "Jednotky");
    row.SetByte("Typ_vymery", areaType);
    // The area is an expression rather than a number, so it is given as text, and an empty text
    // stands for an area not filled in.
    row.GetExpression("Plocha") = TKXExpression(area);
    return row;
  }

  // A unit valuation whose own items are filled, with one living-area row.
  static void FillUnit(TKXDataObject& unit) {
    unit.SetDword("Konstrukcni charakteristika", 1);
    unit.SetDword("Orientace", 2);
    unit.SetDword("Typ bytu", 3);
    unit.SetByte("Technicky stav J", 1);
    // This row is number 1 in the unit's list, so rows that a test adds afterwards are reported
    // from number 2 on.
    AddAreaRow(unit, 0, "55");
  }

  static void FillFile(TKXDataObject& sheet, const char* slot) {
    const std::string path = testing::TempDir() + "hb_check_sheet.jpg";
    // The stream is a temporary that ends with this statement, which writes and closes the file
    // before LoadFile opens it. The file is removed again after loading, so the check has to
    // manage without it on disk.
    std::ofstream(path, std::ios::binary) << "jpeg";
    TKXFile*& file = sheet.GetFile(slot);
    if (!file) file = new TKXFile();
    file->LoadFile(path);
    std::remove(path.c_str());
  }

  // By default the attachment is filed and therefore subject to the sheet rule; passing false
  // makes one that the check should pass over. It starts without sheets, which the caller adds
  // through the returned reference.
  TKXDataClassObject& AddAttachment(const char* name, bool filed = true) {
    TKXDataClassObject& attachment = AppendRecord(*Root().GetDataObject("Podklady"), "Podklady");
    attachment.SetString("Text", name);
    attachment.SetBool("Podatelna", filed);
    attachment.SetBool("Příloha"_cp, true);
    return attachment;
  }
};

TEST_F(HbCheckTest, AFilledAppraisalPasses) { EXPECT_TRUE(Check().empty()); }

TEST_F(HbCheckTest, TheTitleAndFindingsAreAskedOfExternalAppraisalsAndTheApproverOfInternalOnes) {
  for (const char* item : {"Ucel oceneni", "Objednatel.Mesto", "Objednatel.PSC"}) Title().SetString(item, "");
  // The two texts are missing in different ways: one storage exists but is empty, the other slot
  // is null. Both must give the same kind of error. The slot is set to null after the delete so
  // that the record does not keep a dangling pointer.
  Root().GetDataObject("Nalez")->GetRichText("Mistopis TXT")->Clear();
  delete Root().GetDataObject("Nalez")->GetRichText("Celkovy popis TXT");
  Root().GetDataObject("Nalez")->GetRichText("Celkovy popis TXT") = nullptr;
  // The approver is requested but not named, yet the external appraisal below gets no error for
  // it.
  Root().SetDword("SupervizeHB.Supervizi schvali", 1);
  const std::vector<HbFinding> external = {
      HbError("Musí být vyplněn účel ocenění."_cp, "Ucel oceneni"),
      HbError("Musí být vyplněna položka Obec v adrese objednatele."_cp, "Objednatel.Mesto"),
      HbError("Musí být vyplněna položka PSČ v adrese objednatele."_cp, "Objednatel.PSC"),
      HbError("Na kartě Nález a místopis musí být vyplněna položka Místopis."_cp, "Mistopis TXT"),
      HbError("Na kartě Nález a místopis musí být vyplněna položka Celkový popis."_cp, "Celkovy popis TXT"),
  };
  EXPECT_EQ(Check(), external);

  // With kind 0 the five title and finding errors disappear although the data is still missing,
  // and the approver rule takes their place.
  Root().SetByte("Druh odhadu", 0);
  const HbFinding approver = HbError(
      "Na záložce Supervize musí být uveden technik banky, pokud se má supervize zasílat ke schválení."_cp, "Supervize");
  EXPECT_EQ(Check(), std::vector<HbFinding>{approver});
  // Either of two changes satisfies the rule: naming the technician, as here, or withdrawing the
  // request for approval while the code is empty, as below.
  Root().GetBookCode("SupervizeHB.Supervizi schvali ID") = "T12";
  EXPECT_TRUE(Check().empty());
  Root().GetBookCode("SupervizeHB.Supervizi schvali ID") = "";
  Root().SetDword("SupervizeHB.Supervizi schvali", 0);
  EXPECT_TRUE(Check().empty());
}

TEST_F(HbCheckTest, EachUnansweredRiskSwitchIsAnError) {
  Root().SetDword("Rizika.RizikoPovodniZH", 0);
  for (const char* item : {"Rizika.Rizika misto.#10", "Rizika.Rizika misto.#11", "Rizika.Rizika misto.#13",
                           "Rizika.Rizika misto.#14"})
    Root().SetByte(item, 0);
  const std::string start = "Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika "_cp;
  // The findings follow the order of the rules, not of the item numbers: flood, then #13, #14, #11
  // and #10.
  EXPECT_EQ(Check(), (std::vector<HbFinding>{
                         HbError(start + "povodní."_cp, "RizikoPovodniZH"),
                         HbError(start + "hluku."_cp, "Rizika misto.#13"),
                         HbError(start + "znečištění vody."_cp, "Rizika misto.#14"),
                         HbError(start + "znečištění vzduchu."_cp, "Rizika misto.#11"),
                         HbError(start + "znečištění půdy."_cp, "Rizika misto.#10"),
                     }));
}

TEST_F(HbCheckTest, AFamilyHouseNamesTheApartmentWithoutLayoutAndChecksItsFloors) {
  SetType(81, 1);
  TKXDataClassObject& house = Data(AddBuilding(1));
  house.SetDword("Konstrukcni charakteristika", 1);
  // Two apartments are declared but only the first gets a layout, so the error names apartment 2
  // and its item Typ bytu2 kod.
  house.SetDword("Pocet bytovych jednotek RD", 2);
  house.SetDword("Typ bytu1 kod", 4);
  TKXDataClassObject& floor = AppendRecord(house, "Podlazi");
  floor.SetString("Nazev", "1. NP");
  // Row 1 is complete, row 2 has no area and row 3 has a type that is not accepted. Type 4 is a
  // separate inner staircase, allowed once in the list, and rows 1 and 2 use it twice, so the row
  // without an area counts as well.
  AddAreaRow(floor, 4, "12");
  AddAreaRow(floor, 4, "");
  AddAreaRow(floor, 99, "3");
  const std::string atFloor = "Na záložce Věcná hodnota, v seznamu podlaží u 1. NP, na řádku "_cp;
  EXPECT_EQ(Check(),
            (std::vector<HbFinding>{
                HbError("Na kartě Věcná hodnota byt č. 2"_cp, "Typ bytu2 kod"),
                HbWarning(atFloor + "2 musí být vyplněna položka Plocha."_cp, "UP celkem"),
                HbWarning(atFloor + "3 ve výčtu místností musí být vyplněna položka Typ plochy."_cp, "UP celkem"),
                HbError("Na záložce Věcná hodnota, v seznamu podlaží může být typ prostoru schodiště-samostatné vnitřní uveden maximálně jednou a je použit 2-krát."_cp,
                        "UP celkem"),
            }));
  // Under type 82 the same house gives no findings at all, so both the apartment and the floor
  // rules are tied to the type.
  SetType(82, 1);
  EXPECT_TRUE(Check().empty());
}

TEST_F(HbCheckTest, UnitAreaRowsCountEachStaircaseKindApart) {
  SetType(21, 1);
  TKXDataClassObject& unit = Data(AddBuilding(1));
  FillUnit(unit);
  // Together with the living-area row from FillUnit this makes five rows. Type 4 occurs twice and
  // is reported as 2, with the single type 16 not added to it. Row 5 fails twice, for its type and
  // for its empty area; here the missing area is an error, while on a house's floor it is a
  // warning.
  AddAreaRow(unit, 4, "3");
  AddAreaRow(unit, 4, "4");
  AddAreaRow(unit, 16, "5");
  AddAreaRow(unit, 30, "");
  const std::string on = "Na kartě Věcná hodnota"_cp;
  EXPECT_EQ(Check(),
            (std::vector<HbFinding>{
                HbWarning(on + " v seznamu ploch jednotky musí být na řádku 5 vyplněna položka Typ plochy."_cp,
                          "Zapocitatelna plocha"),
                HbError(on + " v seznamu ploch jednotky musí být na řádku 5 vyplněna položka Plocha."_cp,
                        "Zapocitatelna plocha"),
                HbError(on + ", v seznamu podlaží může být typ prostoru schodiště-samostatné vnitřní uveden maximálně jednou a je použit 2-krát."_cp,
                        "UP celkem"),
            }));

  // With no rows left, the row and staircase findings give way to one error asking for at least
  // one row. The orientation is emptied in the same step to show that the unit's own items are
  // reported before its list.
  unit.GetList("Jednotky")->Clear(true);
  unit.SetDword("Orientace", kEmptyDword);
  EXPECT_EQ(Check(), (std::vector<HbFinding>{
                         HbError(on + " musí být vyplněna položka Orientace"_cp, "Orientace"),
                         HbError(on + " musí být vyplněna alespoň jedna položka v seznamu podlaží."_cp, "UP celkem"),
                     }));
}

TEST_F(HbCheckTest, OverviewUnitsAreNamedByPositionUntilTheirNumbersAreKnown) {
  // Building type 4 brings in the future state, so both the present overview and the future one
  // are checked.
  SetType(71, 4);
  TKXDataObject& overview = *Root().GetDataObject("Prehled jednotek");
  overview.SetDword("Typ seznamu jednotek", 2);
  TKXDataClassObject& first = AppendRecord(overview, "Jednotky");
  FillUnit(first);
  first.SetString("Cislo vchodu", "5");
  first.SetString("Cislo jednotky", "7");
  first.SetDword("Orientace", kEmptyDword);
  // This unit gets neither an entrance nor a unit number, so it is named by its position, 2,
  // whereas the first is named 5/7. The missing numbers are errors themselves.
  TKXDataClassObject& second = AppendRecord(overview, "Jednotky");
  FillUnit(second);
  // Future units live in a separate record. Their findings come after the present ones and carry
  // the words for the future state in the card's name.
  TKXDataClassObject& future = AppendRecord(*Root().GetDataObject("Prehled jednotek BS"), "Jednotky");
  FillUnit(future);
  future.SetString("Cislo vchodu", "1");
  future.SetString("Cislo jednotky", "2");
  future.SetByte("Technicky stav J", kEmptyByte);
  const std::string card = "Na kartě Přehled jednotek"_cp;
  EXPECT_EQ(Check(),
            (std::vector<HbFinding>{
                HbError(card + ", u jednotky č. 5/7, musí být vyplněna položka Orientace"_cp, "Orientace"),
                HbError(card + ", u jednotky č. 2, musí být vyplněna položka Číslo vchodu"_cp, "Cislo vchodu"),
                HbError(card + ", u jednotky č. 2, musí být vyplněna položka Číslo jednotky"_cp, "Cislo jednotky"),
                HbError(card + " - budoucí stav, u jednotky č. 1/2, musí být vyplněna položka Stavebně technický stav"_cp,
                        "Technicky stav J"),
            }));
  // The units listed from the title deeds are another list; without a future state the
  // future list is not looked at.
  overview.SetDword("Typ seznamu jednotek", 1);
  SetType(71, 1);
  EXPECT_TRUE(Check().empty());
}

TEST_F(HbCheckTest, AnOtherStructureWithoutTypeIsNamedByItsRow) {
  TKXDataClassObject& landData = AddLand(800.0);
  // The first structure has a type and the second does not, so the message must say 2: rows are
  // counted from 1 and complete ones are included.
  AppendRecord(landData, "Ostatni stavby").SetDword("Typ stavby", 2);
  AppendRecord(landData, "Ostatni stavby").SetDword("Typ stavby", kEmptyDword);
  const HbFinding missing = HbError(
      "Na záložce Pozemky, v seznamu Ostatní stavby chybí u položky č. 2 uvedena hodnota Typ stavby."_cp,
      "Ostatni stavby");
  EXPECT_EQ(Check(), std::vector<HbFinding>{missing});
  // The land and its incomplete structure stay in place; under type 161 the rule does not apply to
  // them.
  SetType(161, 1);
  EXPECT_TRUE(Check().empty());
}

// An object without a method ends only the walk it stops: the rules after it still apply.
TEST_F(HbCheckTest, AnObjectWithoutMethodEndsOnlyItsOwnStep) {
  TKXDataClassObject& landData = AddLand(800.0);
  AppendRecord(landData, "Ostatni stavby").SetDword("Typ stavby", kEmptyDword);
  // A minimum price of 0 is an error once there is a future state, which the building type 4 set
  // below provides. It gives a finding from a rule that runs after the structure list.
  Root().SetDouble("Rekapitulace.Obvykla cena min", 0.0);
  SetType(81, 4);
  // The building stays in the list but has no method left, so the walk that needs one has to stop
  // without a finding and without ending the whole check.
  AddBuilding(1)->Methods().Clear(true);
  const std::vector<HbFinding> later = {
      HbError("Na záložce Pozemky, v seznamu Ostatní stavby chybí u položky č. 1 uvedena hodnota Typ stavby."_cp,
              "Ostatni stavby"),
      HbError("Zkontrolujte hodnotu obvyklé ceny minimální v rekonstrukci. Je nastavena hodnotu 0. Pokud hodnotu nestanovujete nechte pole prázdné."_cp,
              "Rekapitulace"),
  };
  EXPECT_EQ(Check(), later);
  // Type 85 meets the same building without a method and must arrive at the same two later
  // findings.
  SetType(85, 4);
  EXPECT_EQ(Check(), later);
}

TEST_F(HbCheckTest, AComplexValuesEachTitleDeedBuildingOncePerState) {
  SetType(121, 1);
  // Three present buildings refer to deed building 4. The first is accepted and each repeat is
  // reported, which makes two errors. The future building with the same number is counted apart
  // and is the first of its state.
  AddBuilding(4);
  AddBuilding(4);
  AddBuilding(4);
  AddBuilding(4, true);
  const HbFinding duplicate = HbError("Duplicitní výskyt odkazu Evidována na LV jako ve Věcné hodnotě."_cp, "IdxStavbaLV");
  EXPECT_EQ(Check(), (std::vector<HbFinding>{duplicate, duplicate}));
  // A second future reference is now a repeat within its own state and adds one error with the
  // future wording, leaving the two present ones as they were.
  AddBuilding(4, true);
  EXPECT_EQ(Check(),
            (std::vector<HbFinding>{
                duplicate, duplicate,
                HbError("Duplicitní výskyt odkazu Evidována na LV jako ve Věcné hodnotě - budoucí stav."_cp,
                        "IdxStavbaLV")}));
}

TEST_F(HbCheckTest, TheMinimumUsualPriceIsCheckedOnlyWithAFutureStateAndEmptiedOtherwise) {
  const HbFinding zero = HbError(
      "Zkontrolujte hodnotu obvyklé ceny minimální v rekonstrukci. Je nastavena hodnotu 0. Pokud hodnotu nestanovujete nechte pole prázdné."_cp,
      "Rekapitulace");
  // The fraction is cut off before the comparison with zero: 0.4 and -0.9 both count as 0, where
  // rounding would turn -0.9 into -1. A price of 1.0 passes, and so does an empty one. Building
  // types 4 and 5 are checked; 1 and 2 are not.
  const struct {
    std::uint32_t buildingType;
    double minimum;
    bool error;
  } cases[] = {{4, 0.4, true}, {5, 0.0, true}, {4, -0.9, true}, {4, 1.0, false}, {4, kNoValue, false},
               {1, 0.4, false}, {2, 0.0, false}};
  for (const auto& c : cases) {
    SetType(61, c.buildingType);
    // The price has to be set again for each case because the check itself can change it.
    Root().SetDouble("Rekapitulace.Obvykla cena min", c.minimum);
    EXPECT_EQ(Check(), c.error ? std::vector<HbFinding>{zero} : std::vector<HbFinding>{}) << c.minimum;
    // Without a future state the check writes to the appraisal: the price is emptied to NaN
    // instead of being reported.
    if (c.buildingType < 4) EXPECT_TRUE(is_NaN(Root().GetDouble("Rekapitulace.Obvykla cena min")));
  }
}

TEST_F(HbCheckTest, FiledAttachmentsNeedSheetsWithTheirKindsContent) {
  // Neither of the two named attachments has a sheet, but only the filed one is reported. The
  // unnamed attachment that follows is identified by its position, 3, so the one passed over still
  // counts.
  AddAttachment("Mapa");
  AddAttachment("Nepodává se", false);
  AddAttachment("");
  TKXDataClassObject& photos = AddAttachment("Fotografie");
  // What a sheet needs depends on its kind. A file in Soubor2 does not satisfy kind 4, nor one in
  // Soubor3 kind 2, while Soubor3 does satisfy kind 3. Kind 22 has no file at all and gets the
  // message about a missing file instead of a missing photograph. Sheets 1, 3 and 5 are therefore
  // the ones reported.
  const struct {
    std::uint8_t kind;
    const char* slot;
    bool present;
  } sheets[] = {{4, "Soubor2", false}, {3, "Soubor3", true}, {22, nullptr, false}, {9, "Soubor8", true},
                {2, "Soubor3", false}, {1, "Soubor1", true}};
  for (const auto& s : sheets) {
    TKXDataClassObject& sheet = AppendRecord(photos, "Soubory");
    sheet.SetByte("Druh podkladu", s.kind);
    if (s.slot) FillFile(sheet, s.slot);
  }
  // Sheet 7 has no file but names one in Popis1, which is enough for its kind.
  TKXDataClassObject& described = AppendRecord(photos, "Soubory");
  described.SetByte("Druh podkladu", 30);
  described.SetString("Popis1", "příloha.xls"_cp);
  // Sheet 8 has kind 4 like the failing sheet 1 and no photograph, but its IsValuo flag exempts
  // it.
  TKXDataClassObject& valuo = AppendRecord(photos, "Soubory");
  valuo.SetByte("Druh podkladu", 4);
  valuo.SetBool("IsValuo", true);

  const std::string sheetless = "' musí být zadán alepoň jeden list. "_cp;
  EXPECT_EQ(Check(),
            (std::vector<HbFinding>{
                HbError("U přílohy s názvem 'Mapa"_cp + sheetless, "Podklady.Podklady"),
                HbError("U přílohy s názvem 's pořadovým číslem 3"_cp + sheetless, "Podklady.Podklady"),
                HbError("U přílohy Fotografie, na listu č. 1 musí být zadána alespoň jedna fotografie."_cp,
                        "Podklady.Podklady"),
                HbError("U přílohy Fotografie, na listu č. 3 musí vložen soubor."_cp, "Podklady.Podklady"),
                HbError("U přílohy Fotografie, na listu č. 5 musí být zadána alespoň jedna fotografie."_cp,
                        "Podklady.Podklady"),
            }));
}

// The appraisal's check reaches the bank's check for the group's methodologies, except the
// building society's, and an external appraisal without purpose is stopped by it.
TEST_F(HbCheckTest, TheCheckIsRegisteredForTheGroup) {
  Title().SetString("Ucel oceneni", "");
  Root().SetDword("Rizika.RizikoPovodniZH", 0);
  const TBankAppraisalCheck registered = BankCheckOf(21);
  // The test has to stop here if nothing is registered, because the function pointer is called
  // below.
  ASSERT_NE(registered, nullptr);
  TKXConsistList list;
  // The input carries the appraisal and its root, with the other two members left empty, and the
  // findings must match those of the bank's rules: purpose first, then flood risk.
  registered(TAppraisalCheckInput{review.get(), Root(), {}, nullptr}, list);
  EXPECT_EQ(HbFindingsOf(list),
            (std::vector<HbFinding>{
                HbError("Musí být vyplněn účel ocenění."_cp, "Ucel oceneni"),
                HbError("Na kartě Rizika musí být zaškrtnut přepínač Zhodnocení rizika povodní."_cp, "RizikoPovodniZH"),
            }));
  // Comparing the function pointers shows that methodology 23 shares the check of 21, while 25
  // does not get it.
  EXPECT_EQ(BankCheckOf(23), registered);
  EXPECT_NE(BankCheckOf(25), registered);
}

}  // namespace
