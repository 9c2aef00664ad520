/*
 * Checks, word for word, the sentence that describes an appraised property: its type, buildings or
 * units, land, other structures and cadastral areas. The fixture writes one deed into the
 * appraisal, and its helpers add records that refer to one another by index: a unit names its
 * building, a link joins a building to a parcel, a valuation names what it values. Each test sets
 * the property type and compares the text made from the whole appraisal. Expected strings borrow
 * labels, parcel lists and type names from the program's own functions, so mainly the joining of
 * the parts is spelled out here.
 */
#include "services/banks/titlepages/PropertyDescription.h"

#include "services/banks/rb/RbPropertyTexts.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "core/data/KXEmptyValues.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

class PropertyDescriptionTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    // The older identification's own place stays hidden while each deed names its area.
    Identification().SetString("KU TXT", "Jihlava");
    TKXDataClassObject& deed = AppendRecord(Identification(), "Listy vlastnictvi");
    deed.SetString("Nazev", "1234");
    deed.SetString("KU TXT", "Bedřichov u Jihlavy"_cp);
  }

  TKXDataObject& Identification() { return *Root().GetDataObject("Listy vlastnictvi"); }
  // Takes the first deed, which is the one from SetUp() until a test clears the list; a deed
  // appended later does not change where the helpers write.
  TKXDataObject& Deed() {
    return *static_cast<TKXDataObject*>(Identification().GetList("Listy vlastnictvi")->GetItem(0)->GetInternalData());
  }

  // A parcel "stem/part" of the deed under the index.
  void AddParcel(std::uint32_t index, const char* stem, const char* part = "") {
    TKXDataClassObject& parcel = AppendRecord(Deed(), "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetDword("CislovaniCode", 1);
    parcel.SetString("PCKmen", stem);
    parcel.SetString("PCPoddeleni", part);
  }

  // A building of the deed with its house number, standing on the parcel.
  TKXDataClassObject& AddDeedBuilding(std::uint32_t index, const char* houseNumber, std::uint32_t parcelIndex) {
    TKXDataClassObject& building = AppendRecord(Deed(), "Stavby");
    building.SetDword("Index", index);
    building.SetString("CPAll", houseNumber);
    // The link lies in the identification, not in the deed, and holds only the two indices. The
    // parcel need not exist; without it the building simply has no parcel text.
    TKXDataClassObject& link = AppendRecord(Identification(), "Vazby");
    link.SetDword("IdxStavba", index);
    link.SetDword("IdxParcela", parcelIndex);
    return building;
  }

  // The shares are pairs of numerator and denominator, first in the common parts of the house,
  // then in the land. The unit's number is fixed to 12/3 and does not follow the building's house
  // number.
  TKXDataClassObject& AddUnit(std::uint32_t index, std::uint32_t buildingIndex, std::uint64_t share,
                              std::uint64_t shareOf, std::uint64_t landShare, std::uint64_t landShareOf) {
    TKXDataClassObject& unit = AppendRecord(Deed(), "Jednotky");
    unit.SetDword("Index", index);
    unit.SetDword("StavbaIdx", buildingIndex);
    unit.SetString("CisloStavby", "12");
    unit.SetString("CisloJednotky", "3");
    unit.SetQword("SPodil 1", share);
    unit.SetQword("SPodil 2", shareOf);
    unit.SetQword("SPodil P1", landShare);
    unit.SetQword("SPodil P2", landShareOf);
    return unit;
  }

  // A land valuation of the parcels by index, each entry with its kind of part.
  TKXDataClassObject& AddLandOf(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> parcels) {
    TKXDataClassObject& data = AddLand(100.0);
    for (const auto& [index, kindOfPart] : parcels) {
      TKXDataClassObject& row = AppendRecord(data, "Pozemky");
      row.SetDword("Index", index);
      // Kind 0 has the parcel named as a whole; kind 2 is a part of it and keeps it out of the
      // sentence.
      row.SetByte("KindOfPart", kindOfPart);
    }
    return data;
  }

  static void AddStructure(TKXDataObject& land, const char* list, const char* name, const char* parcel) {
    TKXDataClassObject& structure = AppendRecord(land, list);
    structure.SetString("Nazev", name);
    structure.SetString("PC", parcel);
  }

  // The flag is an output the tests have no use for. The result is empty when no parcel of the
  // deed is linked to the building, and an expected text made from it then says nothing about
  // parcels.
  AnsiString Under(std::uint32_t buildingIndex) {
    bool used = false;
    return ParcelsUnderBuildingText(&Identification(), buildingIndex, used);
  }
  AnsiString LabelOfBuilding(TKXDataObject& building) {
    return BuildingLabel(&Identification(), building, false, false, false);
  }
  AnsiString Type(std::uint16_t type) { return PropertyTypeFullName(std::int16_t(type)); }
};

TEST_F(PropertyDescriptionTest, AUnitNamesItsBuildingParcelsAndBothSharesOrOneWhenTheyAgree) {
  AddParcel(30, "10");
  AddDeedBuilding(10, "12", 30);
  TKXDataClassObject& unit = AddUnit(20, 10, 1, 10, 1, 20);
  // Index 20 is the unit, not the building; the sentence gets to building 10 through the unit's
  // StavbaIdx and to the parcel through the building's link.
  AddBuilding(20);
  SetType(21, 1);
  // Two blanks follow the comma because the type brings ", " and the unit's part begins with a
  // blank of its own, which a building's label does not.
  const AnsiString head = Type(21) + ",  číslo jednotky 12/3 v budově č.p. 12 na pozemku p.č. "_cp + Under(10) +
                          " včetně spoluvlastnického podílu 1/10 na společných částech domu"_cp;
  EXPECT_EQ(PropertyDescriptionText(*review),
            head + " a spoluvlastnického podílu 1/20 na pozemku v k.ú. Bedřichov u Jihlavy."_cp);
  // The land share goes from 1/20 to 1/10 and now equals the share in the common parts, so its
  // phrase disappears and the area follows directly.
  unit.SetQword("SPodil P2", 10);
  EXPECT_EQ(PropertyDescriptionText(*review), head + " v k.ú. Bedřichov u Jihlavy."_cp);
}

// A flat typed by hand whose building has no parcel, house number or shares given, and a house
// whose structure stands on no parcel typed: the sentence leaves out every part that holds
// nothing, with its words, and the RB description says it alike.
TEST_F(PropertyDescriptionTest, APartNobodyGaveIsLeftOutWithItsWords) {
  // Parcel 30 is never added, so the link leads nowhere and the words "na pozemku" must not follow
  // the building.
  TKXDataClassObject& building = AddDeedBuilding(10, "1234", 30);
  TKXDataClassObject& unit = AddUnit(20, 10, 0, 0, kEmptyQword, kEmptyQword);
  unit.SetString("CisloStavby", "1234");
  unit.SetString("CisloJednotky", "12");
  AddBuilding(20);
  SetType(21, 1);
  const AnsiString area = " v k.ú. Bedřichov u Jihlavy."_cp;
  struct Case {
    const char* houseNumber;
    std::uint64_t share[4];
    const char* unitText;
  };
  // The first row gives 1/10 twice and prints it once. The second has no share, be it zeros or
  // empty values. The last two drop the building with its words for want of a house number, and
  // the fourth keeps only the land share 1/20.
  const Case cases[] = {
      {"1234", {1, 10, 1, 10}, " číslo jednotky 1234/12 v budově č.p. 1234 včetně spoluvlastnického podílu 1/10 na "
                               "společných částech domu"},
      {"1234", {0, 0, kEmptyQword, kEmptyQword}, " číslo jednotky 1234/12 v budově č.p. 1234"},
      {"", {1, 10, 0, 0}, " číslo jednotky 1234/12 včetně spoluvlastnického podílu 1/10 na společných částech domu"},
      {"", {0, 0, 1, 20}, " číslo jednotky 1234/12 včetně spoluvlastnického podílu 1/20 na pozemku"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitText);
    building.SetString("CPAll", c.houseNumber);
    for (int i = 0; i < 4; ++i)
      unit.SetQword(i == 0 ? "SPodil 1" : i == 1 ? "SPodil 2" : i == 2 ? "SPodil P1" : "SPodil P2", c.share[i]);
    ASSERT_TRUE(Under(10).empty());
    EXPECT_EQ(PropertyDescriptionText(*review), Type(21) + ", " + cp1250::FromUtf8(c.unitText) + area);
    EXPECT_EQ(RbPropertyDescriptionText(*review), Type(21) + ", " + cp1250::FromUtf8(c.unitText) + area);
  }
}

TEST_F(PropertyDescriptionTest, AStructureWithoutItsParcelIsNamedAlone) {
  AddParcel(31, "11");
  TKXDataClassObject& land = AddLandOf({{31, 0}});
  // The empty parcel must take "na pozemku p.č." with it: "Studna" stands bare before the comma,
  // and 11 belongs to "plot" alone.
  AddStructure(land, "Ostatni stavby", "Studna", "");
  AddStructure(land, "Ostatni stavby", "plot", "11");
  SetType(61, 1);
  EXPECT_EQ(PropertyDescriptionText(*review),
            Type(61) + ",  parcelní číslo 11 a ostatních staveb Studna, plot na pozemku p.č. 11 v k.ú. Bedřichov u "
                       "Jihlavy."_cp);
}

TEST_F(PropertyDescriptionTest, AHouseOnItsParcelWithTheLandOfItsValuation) {
  AddParcel(30, "10");
  AddParcel(31, "11", "2");
  AddParcel(32, "12");
  TKXDataClassObject& building = AddDeedBuilding(10, "12", 30);
  AddBuilding(10);
  AddLandOf({{31, 0}, {32, 0}});
  const AnsiString house = LabelOfBuilding(building) + " na pozemku p.č. "_cp + Under(10);
  EXPECT_FALSE(Under(10).empty());
  EXPECT_EQ(PropertyDescriptionText(*review),
            Type(11) + ", " + house + " včetně pozemků p.č. 11/2, 12 v k.ú. Bedřichov u Jihlavy."_cp);
  // A building that is part of its parcel says so; an unknown type leaves the sentence to start
  // with the building.
  building.SetBool("JeSoucasti", true);
  // With no name for type 19 its ", " is gone too. The label is asked for again below, since it is
  // made from the building record that has just changed.
  SetType(19, 1);
  ASSERT_EQ(PropertyTypeFullName(19), nullptr);
  EXPECT_EQ(PropertyDescriptionText(*review), LabelOfBuilding(building) + " součást pozemku p.č. "_cp + Under(10) +
                                                  " včetně pozemků p.č. 11/2, 12 v k.ú. Bedřichov u Jihlavy."_cp);
}

TEST_F(PropertyDescriptionTest, LandValuationsFollowOneAnotherWithTheirCountedLeadIns) {
  AddParcel(31, "11", "2");
  AddParcel(32, "12");
  AddParcel(33, "13");
  AddLandOf({{31, 0}});
  AddLandOf({{32, 0}, {33, 0}, {77, 0}});  // a parcel of no deed is counted, not named
  AddLandOf({{33, 2}});                     // a part of a parcel alone names no parcel, nor its lead-in
  struct Case {
    std::uint16_t type;
    const char* sentence;
  };
  // Both types read the same three valuations. Type 61 sets them side by side with a blank, type
  // 11 puts a comma between them. One parcel takes the singular lead-in, several the plural, and
  // the third valuation leaves no trace, not even a separator.
  const Case cases[] = {
      {61, " parcelní číslo 11/2 parcelní čísla 12, 13 v k.ú. Bedřichov u Jihlavy."},
      {11, " včetně pozemku p.č. 11/2,  včetně pozemků p.č. 12, 13 v k.ú. Bedřichov u Jihlavy."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetType(c.type, 1);
    EXPECT_EQ(PropertyDescriptionText(*review), Type(c.type) + ", " + cp1250::FromUtf8(c.sentence));
  }
}

TEST_F(PropertyDescriptionTest, AGroupValuedUndividedNamesOnlyItsFirstLand) {
  AddParcel(31, "11");
  AddParcel(32, "12");
  AddLandOf({{31, 0}});
  AddLandOf({{32, 0}});
  SetType(81, 1);
  const AnsiString tail = " v k.ú. Bedřichov u Jihlavy."_cp;
  EXPECT_EQ(PropertyDescriptionText(*review), Type(81) + ",  včetně pozemku p.č. 11"_cp + tail);
  // With this value the group no longer counts as undivided, so the second valuation appears with
  // its own lead-in after a comma.
  Title().SetByte("Druh casti", 1);
  EXPECT_EQ(PropertyDescriptionText(*review),
            Type(81) + ",  včetně pozemku p.č. 11,  včetně pozemku p.č. 12"_cp + tail);
}

TEST_F(PropertyDescriptionTest, TheFutureStateGivesTheBuildingsAndOtherStructures) {
  AddParcel(30, "10");
  AddParcel(31, "11");
  TKXDataClassObject& now = AddDeedBuilding(10, "12", 30);
  TKXDataClassObject& later = AddDeedBuilding(11, "13", 31);
  AddBuilding(10);
  // The flag puts building 11 in the future state: it stays out of the first sentence and replaces
  // building 10 in the second.
  AddBuilding(11, true);
  TKXDataClassObject& land = AddLandOf({{31, 0}});
  AddStructure(land, "Ostatni stavby", "kůlna"_cp, "11");
  AddStructure(land, "Ostatni stavby BS", "garáž"_cp, "11");
  AddStructure(land, "Ostatni stavby BS", "plot", "10");
  const AnsiString tail = " včetně pozemku p.č. 11"_cp;
  SetType(11, 1);
  EXPECT_EQ(PropertyDescriptionText(*review), Type(11) + ", " + LabelOfBuilding(now) + " na pozemku p.č. "_cp +
                                                  Under(10) + tail + " a ostatní stavba kůlna na pozemku p.č. 11"_cp +
                                                  " v k.ú. Bedřichov u Jihlavy."_cp);
  // The value 4 switches to the future building and to the list with BS, while the land stays the
  // same. Two structures now follow, so "ostatní stavba" gives way to the plural "ostatních
  // staveb".
  SetType(11, 4);
  EXPECT_EQ(PropertyDescriptionText(*review),
            Type(11) + ", " + LabelOfBuilding(later) + " na pozemku p.č. "_cp + Under(11) + tail +
                " a ostatních staveb garáž na pozemku p.č. 11, plot na pozemku p.č. 10"_cp +
                " v k.ú. Bedřichov u Jihlavy."_cp);
}

TEST_F(PropertyDescriptionTest, ABuildingMissingFromTheDeedsLeavesNoSeparator) {
  AddParcel(30, "10");
  TKXDataClassObject& building = AddDeedBuilding(10, "12", 30);
  // Valued before building 10, so a separator left behind by index 99 would show between the type
  // and that building's label.
  AddBuilding(99);
  AddBuilding(10);
  SetType(81, 1);
  EXPECT_EQ(PropertyDescriptionText(*review), Type(81) + ", " + LabelOfBuilding(building) +
                                                  " na pozemku p.č. "_cp + Under(10) +
                                                  " v k.ú. Bedřichov u Jihlavy."_cp);
}

// The sentence names the cadastral areas of the places the appraiser chose or the deeds brought,
// and no area at all while none was chosen, as for the deed a new appraisal starts with; the
// property type's ", " stands only before what follows it. The RB title page says it alike.
TEST_F(PropertyDescriptionTest, TheSentenceNamesOnlyTheAreasOfChosenPlaces) {
  SetType(11, 1);
  TKXDataObject& second = AppendRecord(Identification(), "Listy vlastnictvi");
  second.SetString("KU TXT", "Horní Kosov"_cp);
  // The changes build on one another, so the order of the rows matters: each starts from the state
  // the row before left.
  const struct {
    const char* what;
    std::function<void()> change;
    AnsiString expected;
  } cases[] = {
      {"a deed in its area, a second deed without number in the placeholder area", [] {},
       Type(11) + " v k.ú. Bedřichov u Jihlavy."_cp},
      {"two deeds in two areas", [&] { second.SetDword("KU code", 600002); },
       Type(11) + " v k.ú. Bedřichov u Jihlavy, Horní Kosov."_cp},
      {"a new appraisal's deed", [&] {
         // The deed created after the clearing has no chosen area, so the type loses its ", " and
         // is followed by the full stop alone.
         Identification().GetList("Listy vlastnictvi")->Clear(true);
         EnsureOneLv(Identification());
       }, Type(11) + "."},
      {"one area: the identification's place", [&] {
         // Mode 0 turns from the deeds to the identification's own place, the "Jihlava" written in
         // SetUp(). The code in the last row counts as no choice, and with no type either the text
         // is empty, without even the full stop.
         Identification().SetByte("LV mode", 0);
         Identification().SetDword("KU code", 600001);
       }, Type(11) + " v k.ú. Jihlava."_cp},
      {"an area alone", [&] { SetType(0, 1); }, "k.ú. Jihlava."_cp},
      {"nothing to describe", [&] { Identification().SetDword("KU code", 601527); }, ""},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(PropertyDescriptionText(*review), c.expected) << c.what;
    EXPECT_EQ(RbPropertyDescriptionText(*review), c.expected) << c.what;
  }
}

}  // namespace
