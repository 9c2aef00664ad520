/*
 * Checks the rows that item dialogs offer: parts of town and former cadastral areas read through a
 * fake lexicon, then buildings and parcels read from an identification with two deeds.
 * DialogChoiceRows flattens a ChoiceTable into "id text" strings, so one comparison covers ids,
 * texts and order. The deed tests share the tree built by the fixture's constructor and change
 * only its LV mode or its links before they ask for rows.
 */
#include "appraisal/identification/texts/ItemDialogChoices.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using DialogLexiconPairs = std::vector<std::pair<const char*, DWORD>>;

// A lexicon that knows the parts and cadastral areas of some municipalities by their code.
class DialogPartsLexikon : public FileLexikon {
 public:
  std::map<DWORD, DialogLexiconPairs> parts;
  std::map<DWORD, DialogLexiconPairs> areas;

  HRESULT LexikonListCastiObce(DWORD kodObce, LexikonPair* buffer, DWORD* count) override {
    // operator[] adds an empty list for an unknown municipality such as 999, so the answer is a
    // lone closing entry and not an error.
    return List(parts[kodObce], buffer, count);
  }
  HRESULT LexikonListKU(DWORD kodObce, LexikonPair* buffer, DWORD* count) override {
    return List(areas[kodObce], buffer, count);
  }

 private:
  // Serves both steps of the list protocol. With a null buffer it only reports the size, one more
  // than the pairs because of the closing entry: two parts give 3. With a buffer, *count is its
  // capacity on entry and, on return, the number of entries written, the closing one included.
  static HRESULT List(const DialogLexiconPairs& pairs, LexikonPair* buffer, DWORD* count) {
    const DWORD needed = DWORD(pairs.size() + 1);
    if (!buffer) return *count = needed, S_OK;
    DWORD written = 0;
    // Stopping at written + 1 keeps the last slot for the closing entry; a capacity of 2 takes one
    // pair.
    for (; written + 1 < *count && written < pairs.size(); ++written)
      buffer[written] = LexikonPair{pairs[written].first, pairs[written].second};
    buffer[written] = LexikonPair{nullptr, 0};
    *count = written + 1;
    return S_OK;
  }
};

std::vector<std::string> DialogChoiceRows(const ChoiceTable& table) {
  std::vector<std::string> rows;
  // Ends at the kSelItemEnd row, or at once when the table has no items. The signed cast prints
  // the id of the "není" and "Nezařazeno" rows as -1 and not as a large unsigned number.
  for (const SelItem* row = table.Items(); row && row->id != kSelItemEnd; ++row)
    rows.push_back(std::to_string(std::int32_t(row->id)) + " " + row->text);
  return rows;
}

TEST(ItemDialogChoicesTest, TheLexiconNamesThePartsOfTownAndTheFormerCadastralAreas) {
  auto lexikon = std::make_shared<DialogPartsLexikon>();
  lexikon->parts[533165] = {{"Kolín"_cp, 1}, {"Sendražice"_cp, 7}};
  lexikon->areas[533165] = {{"Kolín"_cp, 665771}};
  TCOMILexikonT bound(lexikon);
  TCOMILexikonT unbound;
  struct Case {
    TCOMILexikonT* lexikon;
    DWORD municipality;
    std::vector<std::string> parts;
    std::vector<std::string> areas;
  };
  const Case cases[] = {
      {&bound, 533165, {"1 Kolín"_cp, "7 Sendražice"_cp}, {"-1 Nezařazeno"_cp, "665771 Kolín"_cp}},
      {&bound, 999, {}, {"-1 Nezařazeno"_cp}},
      // A dialog outside an appraisal has no lexicon: nothing to choose but "Nezařazeno".
      {&unbound, 533165, {}, {"-1 Nezařazeno"_cp}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialogChoiceRows(TownPartChoices(*c.lexikon, c.municipality)), c.parts) << c.municipality;
    EXPECT_EQ(DialogChoiceRows(FormerCadastralAreaChoices(*c.lexikon, c.municipality)), c.areas) << c.municipality;
  }
}

class ItemDialogDeedsTest : public testing::Test {
 protected:
  ItemDialogDeedsTest() {
    // Mode 1 brings both deeds into use; in mode 0 the buildings of the second are not offered.
    identification.SetByte("LV mode", 1);
    for (const char* number : {"45", "46"}) {
      TKXDataClassObject& deed = Append(identification, "Listy vlastnictvi");
      deed.SetString("Nazev", number);
    }
    // Indexes differ across both deeds because a link names its building and parcel by index
    // alone.
    AddBuilding(0, 10, "Lhota", "12");
    AddBuilding(1, 12, "Kolín"_cp, "7");
    AddParcel(0, 20, "120");
    AddParcel(0, 21, "121");
    AddParcel(1, 30, "300");
  }

  void AddBuilding(std::uint16_t deed, std::uint32_t index, const char* town, const char* number) {
    TKXDataClassObject& building = Append(Element(identification, "Listy vlastnictvi", deed), "Stavby");
    building.SetDword("Index", index);
    building.SetDword("TypStavbyCode", 0);
    building.SetString("CastObce", town);
    building.SetString("CPAll", number);
    building.SetString("CP", number);
  }
  void AddParcel(std::uint16_t deed, std::uint32_t index, const char* number) {
    TKXDataClassObject& parcel = Append(Element(identification, "Listy vlastnictvi", deed), "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetString("PCKmen", number);
    parcel.SetDword("CislovaniCode", 1);
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
};

TEST_F(ItemDialogDeedsTest, TheBuildingsOfTheDeedsInUseAreOfferedAfterNone) {
  EXPECT_EQ(DialogChoiceRows(BuildingOnParcelChoices(&identification)),
            (std::vector<std::string>{"-1 není"_cp, "10 Lhota, č.p. 12, LV 45"_cp, "12 Kolín, č.p. 7, LV 46"_cp}));
  identification.SetByte("LV mode", 0);
  EXPECT_EQ(DialogChoiceRows(BuildingOnParcelChoices(&identification)),
            (std::vector<std::string>{"-1 není"_cp, "10 Lhota, č.p. 12, LV 45"_cp}));
  EXPECT_EQ(DialogChoiceRows(BuildingOnParcelChoices(nullptr)), std::vector<std::string>{"-1 není"_cp});
}

TEST_F(ItemDialogDeedsTest, TheOverviewLeavesOutOnlyTheParcelsUnderTheBuilding) {
  // Parcel 20 goes under building 10 and parcel 30 under building 12. The overview for building 10
  // therefore drops 20 but keeps 21, which has no link, and 30, whose link is to another building.
  LinkParcelToBuilding(identification, 10, 20);
  LinkParcelToBuilding(identification, 12, 30);
  std::vector<std::string> rows;
  for (const ParcelOverviewRow& row : ParcelOverviewRows(identification, 10))
    rows.push_back(std::to_string(row.parcel) + " " + row.lv + " " + row.label);
  EXPECT_EQ(rows, (std::vector<std::string>{"21 45 121", "30 46 300"}));
}

}  // namespace
