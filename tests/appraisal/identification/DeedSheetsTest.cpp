/*
 * Checks the rules behind the editable sheets of a title deed: owners, buildings, units, parcels
 * and building rights. A line is numbered when new, its cells get a state, typed values are
 * validated by column, and SheetItemChanged then carries an accepted change into the dependent
 * fields. Such a change can withdraw the cadastre's verification from the line and, for a
 * building, from units in other deeds too. The tests work on data objects built in memory, and a
 * small lexicon replaces the real source of town parts.
 */
#include "appraisal/identification/deeds/DeedSheets.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;

using SheetLexiconPairs = std::vector<std::pair<const char*, DWORD>>;

// A lexicon that knows the parts of some municipalities by their code.
class SheetPartsLexikon : public FileLexikon {
 public:
  // Keyed by municipality code. The pairs are listed in the order given, which matters because the
  // first part is the fallback choice.
  std::map<DWORD, SheetLexiconPairs> parts;

  HRESULT LexikonListCastiObce(DWORD kodObce, LexikonPair* buffer, DWORD* count) override {
    // An unknown municipality gets an empty list here through the map's operator[], so it reports
    // no parts rather than an error.
    const SheetLexiconPairs& pairs = parts[kodObce];
    // Called without a buffer, it only tells the size needed, with one more row for the
    // terminator: two parts give 3.
    if (!buffer) return *count = DWORD(pairs.size() + 1), S_OK;
    DWORD written = 0;
    // Stops one row before the capacity so that the null terminator still fits after the copied
    // pairs.
    for (; written + 1 < *count && written < pairs.size(); ++written)
      buffer[written] = LexikonPair{pairs[written].first, pairs[written].second};
    buffer[written] = LexikonPair{nullptr, 0};
    *count = written + 1;
    return S_OK;
  }
};

std::vector<std::string> SheetChoiceRows(const ChoiceTable& table) {
  std::vector<std::string> rows;
  // The null check covers a table without items, which then yields no rows. Otherwise the walk
  // ends at the end row, which is not included.
  for (const SelItem* row = table.Items(); row && row->id != kSelItemEnd; ++row)
    rows.push_back(std::to_string(row->id) + " " + row->text);
  return rows;
}

TEST(DeedSheetsTest, NewLinesAreNumberedFromTheIdentificationOrZeroWithoutOne) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetDword("Last LV ID", 41);
  TKXDataClassObject first(&DC_LV_STAVBA);
  TKXDataClassObject second(&DC_LV_VLASTNIK);
  TKXDataClassObject orphan(&DC_LV_POZEMEK);
  // A leftover number shows that numbering without an identification really writes 0 and doesn't
  // just leave the field alone.
  orphan.SetDword("Index", 9);
  NumberNewSheetItem(&identification, first);
  NumberNewSheetItem(&identification, second);
  NumberNewSheetItem(nullptr, orphan);
  EXPECT_EQ(first.GetDword("Index"), 42u);
  // A building and an owner draw from the same counter, so numbers don't repeat between kinds of
  // line: 41 leads to 42, then 43.
  EXPECT_EQ(second.GetDword("Index"), 43u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 43u);
  EXPECT_EQ(orphan.GetDword("Index"), 0u);
}

// A deed still at the placeholder place a new deed starts in has no place of its own to preset.
TEST(DeedSheetsTest, ANewBuildingTakesThePartNamedLikeTheCadastralAreaElseTheFirstElseNothing) {
  auto lexikon = std::make_shared<SheetPartsLexikon>();
  lexikon->parts[500] = {{"Kolín"_cp, 1}, {"Sendražice"_cp, 7}};
  TCOMILexikonT bound(lexikon);
  constexpr std::uint32_t kChosenArea = 665215;
  struct PresetCase {
    std::uint32_t municipality;
    std::uint32_t areaCode;
    const char* area;
    std::uint32_t code;
    const char* name;
  };
  // In municipality 500, "Sendražice" matches part 7, and "Jinde" matches nothing and falls back
  // to the first part, 1. Municipality 600 has no parts, and the last case has the placeholder
  // area, so both keep the earlier values.
  for (const PresetCase& c :
       {PresetCase{500, kChosenArea, "Sendražice"_cp, 7, "Sendražice"_cp}, PresetCase{500, kChosenArea, "Jinde", 1, "Kolín"_cp},
        PresetCase{600, kChosenArea, "Kolín"_cp, 99, "dříve"_cp},
        PresetCase{500, titledeed::kPlaceholderCadastralArea, "Sendražice"_cp, 99, "dříve"_cp}}) {
    SCOPED_TRACE(std::string(c.area) + " " + std::to_string(c.areaCode));
    TKXDataClassObject deed(&DC_LV);
    deed.SetDword("Obec", c.municipality);
    deed.SetDword("KU code", c.areaCode);
    deed.SetString("KU TXT", c.area);
    TKXDataClassObject building(&DC_LV_STAVBA);
    // Earlier values that differ from the parts on offer, so an untouched building can be told
    // from a preset one.
    building.SetDword("CastObceCode", 99);
    building.SetString("CastObce", "dříve"_cp);
    PresetTownPart(building, deed, bound);
    EXPECT_EQ(building.GetDword("CastObceCode"), c.code);
    EXPECT_STREQ(building.GetString("CastObce").c_str(), c.name);
  }
}

TEST(DeedSheetsTest, DeletingABuildingParcelOrRightDropsItsLinks) {
  struct UnlinkCase {
    DeedSheet sheet;
    std::uint32_t index;
    std::size_t linksLeft;
  };
  // The links are (1, 10) and (2, 11). Buildings and building rights are matched on the first
  // number, parcels on the second. An owner numbered 1 must not remove the link of building 1, so
  // both links stay.
  for (const UnlinkCase& c : {UnlinkCase{DeedSheet::buildings, 1, 1}, UnlinkCase{DeedSheet::buildingRights, 1, 1},
                              UnlinkCase{DeedSheet::parcels, 10, 1}, UnlinkCase{DeedSheet::owners, 1, 2}}) {
    SCOPED_TRACE(int(c.sheet));
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    LinkParcelToBuilding(identification, 1, 10);
    LinkParcelToBuilding(identification, 2, 11);
    // The item's class is the same in each case, so the sheet argument alone decides which side of
    // a link is compared.
    TKXDataClassObject item(&DC_LV_STAVBA);
    item.SetDword("Index", c.index);
    UnlinkDeletedSheetItem(&identification, c.sheet, item);
    EXPECT_EQ(identification.GetList("Vazby")->GetCount(), c.linksLeft);
  }
  TKXDataClassObject item(&DC_LV_STAVBA);
  // With no identification there is no link list to change, and the call just has to return.
  UnlinkDeletedSheetItem(nullptr, DeedSheet::buildings, item);
}

TEST(DeedSheetsTest, UnitsChooseAmongTheBuildingsOfTheDeedsInUse) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXDataObject& first = AddLv(identification, "45", 1);
  TKXDataObject& second = AddLv(identification, "46", 1);
  // The type code selects the number's wording: 0 gives "č.p.", 1 gives "č.e.", 2 gives "bez
  // čísla", and 3 gives nothing, even though a number is stored. That is why building 4, which has
  // no town part either, reads ", LV 45".
  Add(first, "Stavby", {{"Index", 1u}, {"CastObce", "Vinohrady"}, {"TypStavbyCode", 0u}, {"CP", "12"}});
  Add(first, "Stavby", {{"Index", 2u}, {"TypStavbyCode", 1u}, {"CP", "7"}});
  Add(first, "Stavby", {{"Index", 3u}, {"CastObce", "Žižkov"_cp}, {"TypStavbyCode", 2u}});
  Add(first, "Stavby", {{"Index", 4u}, {"TypStavbyCode", 3u}, {"CP", "9"}});
  Add(second, "Stavby", {{"Index", 5u}, {"TypStavbyCode", 0u}, {"CP", "3"}});

  // In mode 0 only the first deed's buildings are offered. Mode 1 below adds those of the second
  // deed, so building 5 comes last.
  identification.SetByte("LV mode", 0);
  EXPECT_EQ(SheetChoiceRows(UnitBuildingChoices(&identification)),
            (std::vector<std::string>{"1 Vinohrady, č.p. 12, LV 45"_cp, "2 č.e. 7, LV 45"_cp,
                                      "3 Žižkov, bez čísla, LV 45"_cp, "4 , LV 45"}));
  identification.SetByte("LV mode", 1);
  EXPECT_EQ(SheetChoiceRows(UnitBuildingChoices(&identification)).back(), "5 č.p. 3, LV 46"_cp);
  EXPECT_TRUE(SheetChoiceRows(UnitBuildingChoices(nullptr)).empty());
}

// The cells' states of a line as one text: "e" editable, "d" disabled, "h" hidden.
std::string SheetCellStates(DeedSheet sheet, TKXDataObject& item, int columns) {
  std::string states;
  // The state is used as an index into the literal: 0 picks "e", 1 picks "d" and 2 picks "h".
  // Renumbering the states would break the expected texts below.
  for (int column = 0; column < columns; ++column) states += "edh"[SheetCellState(sheet, item, column)];
  return states;
}

TEST(DeedSheetsTest, CellStatesFollowTheKindAndTheManualMark) {
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  // Kinds 2 and 3 lock the number in column 1 and hide the last column. Kind 2 also locks the
  // share in columns 4 and 6, which kind 3 leaves editable.
  const std::pair<std::uint32_t, const char*> owners[] = {
      {0, "eeddededee"}, {1, "eeddededee"}, {2, "edddddddeh"}, {3, "edddededeh"}};
  for (const auto& [kind, states] : owners) {
    owner.SetDword("TypVlastnictviCode", kind);
    EXPECT_EQ(SheetCellStates(DeedSheet::owners, owner, 10), states) << kind;
  }
  // The owner still has kind 3 from the loop. The manual mark overrides it: the last cell turns
  // from hidden to disabled, and only the cell before it stays editable.
  owner.SetBool("IsManual", true);
  EXPECT_EQ(SheetCellStates(DeedSheet::owners, owner, 10), "dddddddded");

  TKXDataClassObject building(&DC_LV_STAVBA);
  building.SetDword("TypStavbyCode", 0);
  EXPECT_EQ(SheetCellStates(DeedSheet::buildings, building, 7), "eeeedee");
  // Type 2 is a building without a number, so the number cell in column 2 is locked.
  building.SetDword("TypStavbyCode", 2);
  EXPECT_EQ(SheetCellStates(DeedSheet::buildings, building, 7), "eededee");
  building.SetBool("IsManual", true);
  EXPECT_EQ(SheetCellStates(DeedSheet::buildings, building, 7), "ddddded");

  TKXDataClassObject unit(&DC_LV_JEDNOTKA);
  EXPECT_EQ(SheetCellStates(DeedSheet::units, unit, 11), "eeeddddedee");
  unit.SetBool("IsManual", true);
  EXPECT_EQ(SheetCellStates(DeedSheet::units, unit, 11), "ddddddddded");

  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  EXPECT_EQ(SheetCellStates(DeedSheet::parcels, parcel, 12), "ededddddedee");
  parcel.SetBool("IsManual", true);
  EXPECT_EQ(SheetCellStates(DeedSheet::parcels, parcel, 12), "dddddddddded");

  TKXDataClassObject right(&DC_LV_PRAVO_STAVBY);
  EXPECT_EQ(SheetCellStates(DeedSheet::buildingRights, right, 9), "ededdedee");
  // Columns 0 and 2 edit the one parcel of a right. Once the right holds two parcels, a single
  // cell can't stand for both, so these two are disabled.
  Add(right, "Pozemky", {});
  Add(right, "Pozemky", {});
  EXPECT_EQ(SheetCellStates(DeedSheet::buildingRights, right, 9), "dddddedee");
}

TEST(DeedSheetsTest, FieldChecksByColumn) {
  struct TextCase {
    DeedSheet sheet;
    int column;
    const char* text;
    bool accepted;
    // Null means the wording is not compared. An empty text means that the message must stay
    // empty.
    const char* message;
  };
  // The refused owner number "75O1" contains the letter O, not a zero. Other pairs mark the
  // limits: 9999 passes and 10000 fails as an entrance number, 9 passes and 10 fails in parcel
  // column 3. House numbers may be lists and ranges, such as "12,13-15", or empty.
  const TextCase texts[] = {
      {DeedSheet::owners, 1, "7501011234", true, ""},
      {DeedSheet::owners, 1, "750101/1234", true, ""},
      {DeedSheet::owners, 1, "75O1", false, "Položka RČ/IČO obsahuje neplatné znaky. Povolené znaky jsou číslice 0-9 a znak /."_cp},
      {DeedSheet::owners, 2, "cokoli", true, ""},
      {DeedSheet::buildings, 2, "12,13-15", true, ""},
      {DeedSheet::buildings, 2, "100000", false, nullptr},
      {DeedSheet::buildings, 2, "", true, ""},
      {DeedSheet::units, 1, "0", false, "Zadané číslo vchodu nemůže být 0."_cp},
      {DeedSheet::units, 1, "10000", false, nullptr},
      {DeedSheet::units, 1, "9999", true, ""},
      {DeedSheet::units, 2, "3-4", true, ""},
      {DeedSheet::parcels, 0, "99999", true, ""},
      {DeedSheet::parcels, 2, "1000", false, nullptr},
      {DeedSheet::parcels, 3, "10", false, nullptr},
      {DeedSheet::parcels, 3, "9", true, ""},
      {DeedSheet::buildingRights, 0, "x", true, ""},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(std::to_string(int(c.sheet)) + "/" + std::to_string(c.column) + " " + c.text);
    TKXString message;
    EXPECT_EQ(ValidateSheetField(c.sheet, c.column, c.text, message), c.accepted);
    if (c.message) {
      EXPECT_STREQ(message.c_str(), c.message);
    }
    // A refusal without a message would leave the user with no explanation, so this holds even
    // where the wording isn't compared.
    if (!c.accepted) {
      EXPECT_FALSE(message.IsEmpty());
    }
  }
  // The share cells take a pointer to a 64-bit integer instead of text. Zero is refused in the
  // first share column, 4 for owners and 3 for units, and one is accepted two columns further on.
  for (DeedSheet sheet : {DeedSheet::owners, DeedSheet::units}) {
    const int column = sheet == DeedSheet::owners ? 4 : 3;
    TKXString message;
    const std::int64_t zero = 0;
    const std::int64_t one = 1;
    EXPECT_FALSE(ValidateSheetField(sheet, column, &zero, message));
    EXPECT_TRUE(ValidateSheetField(sheet, column + 2, &one, message));
  }
}

TEST(DeedSheetsTest, ChangingAnOwnersKindOrNumberForgetsWhatTheCadastreSaidAndResetsTheShare) {
  // Column 0 is the owner's kind and column 1 the identification number. Both say who the owner
  // is, so changing either makes the earlier cadastre data meaningless.
  for (int column : {0, 1}) {
    SCOPED_TRACE(column);
    TKXDataClassObject owner(&DC_LV_VLASTNIK);
    owner.SetDword("TypVlastnictviCodeEx", 7);
    owner.SetString("Vlastnik.ICO", "7501011234");
    for (const char* item : {"Vlastnik.Jmeno", "Vlastnik 2.Prijmeni", "Vlastnik.Stat", "Id", "Nazev", "Adresa 2",
                             "NazevSJM", "Vlastnik.Spolecnost"})
      owner.SetString(item, "x");
    owner.SetBool("IsValidated", true);
    // The share 1/3 must come back as 1/1 after the change.
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 3);
    const SheetChangeEffect effect = SheetItemChanged(DeedSheet::owners, nullptr, owner, column, nullptr, nullptr);
    EXPECT_TRUE(effect.deedUnverified);
    EXPECT_TRUE(effect.refresh);
    EXPECT_FALSE(owner.GetBool("IsValidated"));
    for (const char* item : {"Vlastnik.Jmeno", "Vlastnik 2.Prijmeni", "Vlastnik.Stat", "Id", "Nazev", "Adresa 2",
                             "NazevSJM", "Vlastnik.Spolecnost"})
      EXPECT_STREQ(owner.GetString(item).c_str(), "") << item;
    EXPECT_EQ(owner.GetQword("Podil 1"), 1u);
    EXPECT_EQ(owner.GetQword("Podil 2"), 1u);
    // A new kind also empties the number, while a change of the number itself has to keep what was
    // just typed.
    EXPECT_STREQ(owner.GetString("Vlastnik.ICO").c_str(), column == 0 ? "" : "7501011234");
    if (column == 0) {
      // The sheet edits the extended code, and the plain code is derived from it: 7 becomes 2.
      EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 2u) << "MCP is joint property";
    }
  }
  // A share change in column 6 makes the deed unverified but keeps the owner's name. Column 3 has
  // no such effect.
  TKXDataClassObject owner(&DC_LV_VLASTNIK);
  owner.SetString("Nazev", "Jan");
  EXPECT_TRUE(SheetItemChanged(DeedSheet::owners, nullptr, owner, 6, nullptr, nullptr).deedUnverified);
  EXPECT_FALSE(SheetItemChanged(DeedSheet::owners, nullptr, owner, 3, nullptr, nullptr).deedUnverified);
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "Jan");
}

TEST(DeedSheetsTest, ABuildingsChangeNamesItsPartEmptiesItsNumberAndReachesItsUnits) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXDataObject& deed = AddLv(identification, "1", 1);
  TKXDataObject& other = AddLv(identification, "2", 1);
  TKXDataObject& building =
      Add(deed, "Stavby", {{"Index", 3u}, {"Id", "77"}, {"IdLV", "8"}, {"IdParcela", "9"}, {"IsValidated", true},
                           {"TypStavbyCode", 0u}, {"CP", "12"}, {"CPAll", "12"}, {"CastObceCode", 7u}});
  // The unit sits in a different deed from its building, so the change has to search the units of
  // the other deeds by StavbaIdx. The next unit points to building 4 and must stay verified.
  TKXDataObject& ownUnit = Add(other, "Jednotky", {{"StavbaIdx", 3u}, {"IsValidated", true}});
  TKXDataObject& strange = Add(other, "Jednotky", {{"StavbaIdx", 4u}, {"IsValidated", true}});
  const ChoiceTable parts({{1, "Kolín"_cp}, {7, "Sendražice"_cp}});

  // The cell stores only the part's code. The name is looked up in the choices, where 7 is
  // "Sendražice", and is passed on to the building's units.
  SheetChangeEffect effect = SheetItemChanged(DeedSheet::buildings, &identification, building, 0, &parts, nullptr);
  EXPECT_TRUE(effect.deedUnverified);
  EXPECT_TRUE(effect.message.empty());
  EXPECT_STREQ(building.GetString("CastObce").c_str(), "Sendražice"_cp);
  for (const char* item : {"Id", "IdLV", "IdParcela"}) EXPECT_STREQ(building.GetString(item).c_str(), "") << item;
  EXPECT_FALSE(building.GetBool("IsValidated"));
  EXPECT_FALSE(ownUnit.GetBool("IsValidated"));
  EXPECT_STREQ(ownUnit.GetString("CastObce").c_str(), "Sendražice"_cp);
  EXPECT_TRUE(strange.GetBool("IsValidated"));

  // Type 1 still carries a number, so "12" survives. Type 2 below has none, which empties both CP
  // and CPAll.
  building.SetDword("TypStavbyCode", 1);
  SheetItemChanged(DeedSheet::buildings, &identification, building, 1, &parts, nullptr);
  EXPECT_STREQ(building.GetString("CP").c_str(), "12");
  building.SetDword("TypStavbyCode", 2);
  SheetItemChanged(DeedSheet::buildings, &identification, building, 1, &parts, nullptr);
  EXPECT_STREQ(building.GetString("CP").c_str(), "");
  EXPECT_STREQ(building.GetString("CPAll").c_str(), "");

  // The text expands to 5, 6, 7 and 9, hence four building parts, and the first of them becomes
  // CP.
  building.SetString("CPAll", "5-7,9");
  effect = SheetItemChanged(DeedSheet::buildings, &identification, building, 2, &parts, nullptr);
  EXPECT_TRUE(effect.message.empty());
  EXPECT_EQ(building.GetList("CastiBudovy")->GetCount(), 4);
  EXPECT_STREQ(building.GetString("CP").c_str(), "5");
  building.SetString("CPAll", "3-x");
  effect = SheetItemChanged(DeedSheet::buildings, &identification, building, 2, &parts, nullptr);
  EXPECT_EQ(effect.message, "Nesprávně zadaný rozsah 3-x"_cp);
  EXPECT_FALSE(effect.warning);
  // A range that can't be read leaves the last good number in place, so CP is still 5 from the
  // previous entry.
  EXPECT_STREQ(building.GetString("CP").c_str(), "5");
}

TEST(DeedSheetsTest, AUnitsChangeTakesItsVerifiedBuildingAndCopiesItsSharesToTheCommonParts) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXDataObject& deed = AddLv(identification, "1", 1);
  Add(deed, "Stavby", {{"Index", 3u}, {"Id", "555"}, {"CastObce", "Kolín"_cp}, {"IsValidated", true}});
  Add(deed, "Stavby", {{"Index", 4u}, {"Id", "666"}, {"IsValidated", false}});
  TKXDataObject& unit = Add(deed, "Jednotky", {{"StavbaIdx", 3u}, {"Id", "1"}, {"IdParcela", "2"}, {"IsValidated", true}});
  // The building's description in the unit is taken from this choice text, not put together again
  // from the building's fields.
  const ChoiceTable buildings({{3, "Kolín, č.p. 12, LV 1"_cp}});

  SheetItemChanged(DeedSheet::units, &identification, unit, 0, nullptr, &buildings);
  EXPECT_STREQ(unit.GetString("IdStavba").c_str(), "555");
  EXPECT_STREQ(unit.GetString("CastObce").c_str(), "Kolín"_cp);
  EXPECT_STREQ(unit.GetString("Stavba").c_str(), "Kolín, č.p. 12, LV 1"_cp);
  EXPECT_STREQ(unit.GetString("Id").c_str(), "");
  EXPECT_FALSE(unit.GetBool("IsValidated"));

  // The unit still holds 555 from building 3. The identifier must be emptied, otherwise the unit
  // would point to the wrong building in the cadastre.
  unit.SetDword("StavbaIdx", 4);
  SheetItemChanged(DeedSheet::units, &identification, unit, 0, nullptr, &buildings);
  EXPECT_STREQ(unit.GetString("IdStavba").c_str(), "") << "an unverified building gives no identifier";

  // Each half of the share is copied by its own column: column 3 carries the 3 into SPodil P1, and
  // SPodil P2 gets the 50 only after column 5 changes.
  unit.SetQword("SPodil 1", 3);
  unit.SetQword("SPodil 2", 50);
  SheetItemChanged(DeedSheet::units, &identification, unit, 3, nullptr, nullptr);
  EXPECT_EQ(unit.GetQword("SPodil P1"), 3u);
  EXPECT_NE(unit.GetQword("SPodil P2"), 50u);
  SheetItemChanged(DeedSheet::units, &identification, unit, 5, nullptr, nullptr);
  EXPECT_EQ(unit.GetQword("SPodil P2"), 50u);
  EXPECT_FALSE(SheetItemChanged(DeedSheet::units, &identification, unit, 6, nullptr, nullptr).deedUnverified);
}

TEST(DeedSheetsTest, AParcelOrRightChangeForgetsItsIdentifiersAndARightGetsItsParcel) {
  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  parcel.SetString("IdStavba", "5");
  parcel.SetBool("IsValidated", true);
  // Column 1 leaves the verification alone, while column 2 withdraws it and clears the building's
  // identifier.
  EXPECT_FALSE(SheetItemChanged(DeedSheet::parcels, nullptr, parcel, 1, nullptr, nullptr).deedUnverified);
  EXPECT_TRUE(SheetItemChanged(DeedSheet::parcels, nullptr, parcel, 2, nullptr, nullptr).deedUnverified);
  EXPECT_STREQ(parcel.GetString("IdStavba").c_str(), "");
  EXPECT_FALSE(parcel.GetBool("IsValidated"));

  TKXDataClassObject right(&DC_LV_PRAVO_STAVBY);
  right.SetString("PozemekId", "4");
  right.SetString("PCKmen", "120");
  right.SetString("PCPoddeleni", "3");
  // The right has no parcel yet, so the change creates one. Only the value of the changed column
  // is copied, which is why PCPoddeleni stays empty for now.
  SheetItemChanged(DeedSheet::buildingRights, nullptr, right, 0, nullptr, nullptr);
  ASSERT_EQ(right.GetList("Pozemky")->GetCount(), 1);
  EXPECT_STREQ(Element(right, "Pozemky", 0).GetString("PCKmen").c_str(), "120");
  EXPECT_STREQ(Element(right, "Pozemky", 0).GetString("PCPoddeleni").c_str(), "");
  SheetItemChanged(DeedSheet::buildingRights, nullptr, right, 2, nullptr, nullptr);
  // The second change fills in the existing parcel and must not add another, since two parcels
  // would lock these cells.
  EXPECT_EQ(right.GetList("Pozemky")->GetCount(), 1);
  EXPECT_STREQ(Element(right, "Pozemky", 0).GetString("PCPoddeleni").c_str(), "3");
  EXPECT_STREQ(right.GetString("PozemekId").c_str(), "");
}

TEST(DeedSheetsTest, VerifyButtonTextsAndUseButtons) {
  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  // The text follows the line's marks and the sheet passed in, so one parcel object can serve for
  // several sheets.
  EXPECT_EQ(SheetVerifyButtonText(DeedSheet::parcels, parcel), "Ověřit v KN"_cp);
  parcel.SetBool("IsValidated", true);
  EXPECT_EQ(SheetVerifyButtonText(DeedSheet::parcels, parcel), "Nahlížení do KN"_cp);
  EXPECT_EQ(SheetVerifyButtonText(DeedSheet::buildings, parcel), "Ověřeno"_cp);
  // The manual mark wins over the verified mark, which is still set here, and leaves the button
  // without a text.
  parcel.SetBool("IsManual", true);
  EXPECT_EQ(SheetVerifyButtonText(DeedSheet::owners, parcel), "");

  TKXDataClassObject deed(&DC_LV);
  // One line starts unused and the other used, so each of the two calls below has a line whose
  // mark really changes.
  Add(deed, "Stavby", {{"IsUsed", false}});
  Add(deed, "Stavby", {{"IsUsed", true}});
  SetAllUsed(deed, "Stavby", true);
  EXPECT_TRUE(Element(deed, "Stavby", 0).GetBool("IsUsed"));
  SetAllUsed(deed, "Stavby", false);
  EXPECT_FALSE(Element(deed, "Stavby", 1).GetBool("IsUsed"));
}

}  // namespace
