/*
 * Runs the cadastre check of an identification against prepared service answers and compares
 * everything it leaves behind. Each test builds deeds, owners and items under the fixture's root,
 * calls the check, then looks at the verdict, the messages, the requests sent, the calls to the
 * window and the fields written back into the records. Items marked IsManual or IsValidated
 * beforehand keep the services out of a test that is about something else. The last test takes the
 * separate entry for a protocol's identification, which is passed in as an object of its own.
 */
#include "appraisal/identification/verification/IdentificationCadastreVerification.h"

#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/VerificationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cadastretest::kUnitPropertyType;

const char* const kMissingParcel = "Na záložce Identifikace nemovitosti chybí vyplněn pozemek na kterém se nachází stavba"_cp;
// Expected once for the identification as a whole, hence without a deed number. Its wording
// differs from the text for a single deed below, so neither can be built from the other.
const char* const kCommonPartsOverOne =
    "Součet spoluvlastnických podílů jednotek na společných částech domu je větší než 1/1."_cp;
// The leading 45 is the number of the deed the share test creates; a message about one deed starts
// with its number.
const char* const kDeedCommonPartsOverOne =
    "45: Součet spoluvlastnických podílů jednotek na společných částech a příslušenství je větší než 1/1."_cp;

class IdentificationCadastreVerificationTest : public cadastretest::VerificationFixture {
 protected:
  // Empties what an earlier run recorded, so a test can change its data and check again without
  // seeing old messages or calls. The prepared services.answers are not cleared, so a refusal
  // stays in force for later runs.
  bool Check() {
    messages.clear();
    services.requests.clear();
    window.calls.clear();
    return ValidateIdentificationInCadastre(root, nullptr, messages);
  }
  // A deed whose only owner was entered by hand, so that it needs nothing of the cadastre.
  TKXDataObject& QuietDeed(const char* number, std::uint32_t ownerIndex, bool verified = false) {
    TKXDataObject& deed = Deed(number);
    Owner(deed, ownerIndex, {{"IsManual", true}});
    deed.SetBool("IsValidated", verified);
    return deed;
  }
};

// The window is told 3, which is two owners and one building: items of deeds that need no request
// still count towards the total.
TEST_F(IdentificationCadastreVerificationTest, VerifiedDeedsAreNotAskedForAgainButCounted) {
  TKXDataObject& first = QuietDeed("45", 1, true);
  Item(first, "Stavby", 2, {{"IsManual", true}, {"TypStavbyCode", 2u}});
  QuietDeed("46", 3, true);
  EXPECT_TRUE(Check());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(services.requests.empty());
  EXPECT_EQ(window.calls, std::vector<std::string>{"begin 3"});
  EXPECT_TRUE(Identification().GetBool("IsValidated"));
}

// The window gets the position of a deed's first item for every item in it. The first deed holds
// an owner and a parcel, so it reports 1 twice; the second starts at 1 + 2 = 3 and reports 3 twice
// in each of its two runs.
TEST_F(IdentificationCadastreVerificationTest, AFailingDeedIsVerifiedTwiceAndOnlyTheSecondRunIsReported) {
  TKXDataObject& good = QuietDeed("45", 1);
  TKXDataObject& bad = QuietDeed("46", 2);
  Item(good, "Pozemky", 3, {{"IsManual", true}});
  Item(bad, "Pozemky", 4);
  // Answers are keyed by the item's index, so this refuses parcel 4 alone.
  services.answers[4].refusal = "Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp;
  EXPECT_FALSE(Check());
  EXPECT_EQ(services.requests, (std::vector<std::string>{"parcel #4", "parcel #4"}));
  // Both runs are refused, yet the text appears once, because the messages of the first run are
  // dropped.
  EXPECT_EQ(messages, std::vector<AnsiString>{"46: Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp});
  EXPECT_TRUE(good.GetBool("IsValidated"));
  EXPECT_FALSE(bad.GetBool("IsValidated"));
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
  // The second deed's items are numbered after the first's.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin 4", "item 1", "item 1", "item 3", "item 3", "item 3",
                                                    "item 3"}));
}

TEST_F(IdentificationCadastreVerificationTest, WithOneDeedInUseTheOthersAreLeftAlone) {
  // Mode 0 puts only the first deed in use, so the total is its single owner and the unverified
  // parcel of deed 46 causes no request.
  Identification().SetByte("LV mode", 0);
  QuietDeed("45", 1);
  TKXDataObject& second = QuietDeed("46", 2);
  Item(second, "Pozemky", 3);
  TKXDataObject& third = QuietDeed("47", 4, true);
  EXPECT_TRUE(Check());
  EXPECT_EQ(window.calls.front(), "begin 1");
  EXPECT_TRUE(services.requests.empty());
  EXPECT_FALSE(second.GetBool("IsValidated"));
  // A deed out of use keeps the mark it had; it is neither set nor cleared.
  EXPECT_TRUE(third.GetBool("IsValidated"));
}

// The limit itself still passes: 10001/10000 is 1.0001 and gives no message, while 100011/100000
// is 1.00011 and gives two, one for the deed and one for the whole identification.
TEST_F(IdentificationCadastreVerificationTest, UnitSharesPerBuildingFailOnlyAboveOneAndATenThousandth) {
  struct Case {
    lvtest::Share share;
    bool refuseParcel;
    std::vector<AnsiString> expected;
  } cases[] = {
      {{10001, 10000}, false, {}},
      {{100011, 100000}, false, {kDeedCommonPartsOverOne, kCommonPartsOverOne}},
      // A numerator not filled in is no share: it adds nothing, whatever the denominator.
      {{kEmptyQword, 10}, false, {}},
      // A deed verified a second time counts its units once.
      {{6, 10}, true, {"45: Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp}},
  };
  Identification().SetByte("LV form type", 2);
  for (const Case& c : cases) {
    // Every case starts without deeds; otherwise the units of the previous case would add to the
    // sum.
    Identification().GetList("Listy vlastnictvi")->Clear(true);
    TKXDataObject& deed = QuietDeed("45", 1);
    Item(deed, "Stavby", 2, {{"IsValidated", true}, {"Id", "B1"}, {"IdLV", "L1"}});
    // This parcel names building B1, so no message about a building without a parcel mixes with
    // the expected ones.
    Item(deed, "Pozemky", 3, {{"IsValidated", true}, {"IdStavba", "B1"}, {"IdLV", "L1"}});
    services.answers[5].refusal = "Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp;
    // The refused parcel forces a second verification of the deed. Were the unit counted in both
    // runs, 6/10 would become 12/10 and bring the share messages as well.
    if (c.refuseParcel) Item(deed, "Pozemky", 5, {{"IsUsed", false}});
    TKXDataObject& unit =
        Item(deed, "Jednotky", 4, {{"IsValidated", true}, {"IdStavba", "B1"}, {"IdLV", "L1"}, {"StavbaIdx", 2u}});
    unit.SetBool("SPodil dtto", false);
    lvtest::SetShare(unit, "SPodil 1", "SPodil 2", c.share);
    // The other pair of share fields is the same 1/2 in all cases, so the outcome depends on
    // SPodil 1 and SPodil 2 alone.
    lvtest::SetShare(unit, "SPodil P1", "SPodil P2", {1, 2});
    EXPECT_EQ(Check(), c.expected.empty());
    EXPECT_EQ(messages, c.expected) << c.share.numerator;
  }
}

// Parcels 8 and 6 name building B1 through IdStavba, no parcel names B2, and building 4 is not
// verified. Each of the three ways a building can stand towards its parcels is thus present in one
// deed.
TEST_F(IdentificationCadastreVerificationTest, BuildingsAreLinkedToTheParcelsTheCadastreNames) {
  TKXDataObject& deed = QuietDeed("45", 1, true);
  TKXDataObject& verified = Item(deed, "Stavby", 2, {{"IsValidated", true}, {"Id", "B1"}});
  TKXDataObject& orphan = Item(deed, "Stavby", 3, {{"IsValidated", true}, {"Id", "B2"}});
  Item(deed, "Stavby", 4);
  Item(deed, "Stavby", 5, {{"TypStavbyCode", 2u}});
  Item(deed, "Pozemky", 8, {{"IdStavba", "B1"}, {"ParcelniCislo", "41"}});
  TKXDataObject& under = Item(deed, "Pozemky", 6, {{"IdStavba", "B1"}, {"ParcelniCislo", "St. 12"},
                                                    {"StavbaJeSoucasti", true}});
  Item(deed, "Pozemky", 7, {{"ParcelniCislo", "40"}});
  // Parcel 7 names no building itself; its ties to buildings 3 and 4 exist only as these links.
  LinkParcelToBuilding(Identification(), 3, 7);
  LinkParcelToBuilding(Identification(), 4, 7);
  EXPECT_FALSE(Check());
  // The numbers are joined in the order of the list, not of the indexes: parcel 8 was added before
  // parcel 6.
  EXPECT_EQ(verified.GetString("NaPozemkuPC"), "41, St. 12");
  EXPECT_EQ(orphan.GetString("NaPozemkuPC"), "");
  // The parcel receives the building's Index, 2, and not its cadastre Id.
  EXPECT_EQ(under.GetDword("StavbaIdx"), 2u);
  EXPECT_TRUE(verified.GetBool("JeSoucasti"));
  // The last parcel under the building decides.
  EXPECT_EQ(AnsiString(verified.GetString("JeSoucastiTxt")), "Stavba je součástí pozemku"_cp);
  // The unverified building keeps its link; the verified one without a parcel loses it.
  EXPECT_EQ(BuildingOnParcel(Identification(), 7), 4u);
  EXPECT_EQ(messages, std::vector<AnsiString>{kMissingParcel});
}

// B7 matches no building's Id. With a single numberless building the parcel can be assigned to it;
// with two the choice would be ambiguous, so no link is made.
TEST_F(IdentificationCadastreVerificationTest, ParcelsGoToTheOnlyBuildingWithoutNumber) {
  for (int numberless : {1, 2}) {
    Identification().GetList("Listy vlastnictvi")->Clear(true);
    // The links live outside the deeds. Without this the link from the first round would still be
    // found in the second, where none is expected.
    Identification().GetList("Vazby")->Clear(true);
    TKXDataObject& deed = QuietDeed("45", 1, true);
    for (int i = 0; i < numberless; ++i) Item(deed, "Stavby", 2 + i, {{"TypStavbyCode", 3u}});
    TKXDataObject& parcel = Item(deed, "Pozemky", 9, {{"IdStavba", "B7"}});
    EXPECT_TRUE(Check()) << numberless;
    EXPECT_EQ(BuildingOnParcel(Identification(), 9), numberless == 1 ? 2u : kEmptyDword) << numberless;
    // The assignment is kept as a link only; the parcel's own field stays empty.
    EXPECT_EQ(parcel.GetDword("StavbaIdx"), kEmptyDword);
  }
}

TEST_F(IdentificationCadastreVerificationTest, UnitsNeedTheirBuilding) {
  root.SetWord("Titulni strana.Typ nemovitosti", kUnitPropertyType);
  Identification().SetByte("LV form type", 1);
  TKXDataObject& deed = QuietDeed("45", 1, true);
  TKXDataObject& lost = Item(deed, "Jednotky", 2, {{"IsValidated", true}, {"IdStavba", "B9"}, {"StavbaIdx", 5u}});
  EXPECT_FALSE(Check());
  // The old reference to building 5 is wiped, because no building carries the Id B9.
  EXPECT_EQ(lost.GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(messages, std::vector<AnsiString>{
                          "Na záložce Identifikace nemovitosti chybí vyplněna Stavba ve které se nachází jednotka"_cp});

  // With its only unit no longer verified, the identification has no usable unit, and that message
  // replaces the one about the building.
  lost.SetBool("IsValidated", false);
  EXPECT_FALSE(Check());
  EXPECT_EQ(messages, std::vector<AnsiString>{"Musí být správně vyplněna alespoň jedna jednotka"_cp});

  // The same records pass once the property is not of the unit type, so both demands depend on it.
  root.SetWord("Titulni strana.Typ nemovitosti", 11);
  EXPECT_TRUE(Check());
}

// Parcels of a right are matched by number against those of the deed: 120 is found and gets the
// right's index, while 123 and 123/4 are each reported, the part after the slash coming from
// PCPoddeleni.
TEST_F(IdentificationCadastreVerificationTest, BuildingRightsFindTheirParcels) {
  root.SetBool("Titulni strana.Is pravo stavby", true);
  TKXDataObject& deed = QuietDeed("45", 1, true);
  TKXDataObject& right = Item(deed, "Prava stavby", 2, {{"IsManual", true}});
  lvtest::Add(right, "Ucel prava stavby", {{"Nazev", "garáž"_cp}});
  lvtest::Add(right, "Ucel prava stavby", {{"Nazev", "sklad"}});
  TKXDataObject& parcel = Item(deed, "Pozemky", 3, {{"PCKmen", "120"}, {"IsManual", true}});
  lvtest::Add(right, "Pozemky", {{"PCKmen", "120"}});
  lvtest::Add(right, "Pozemky", {{"PCKmen", "123"}});
  lvtest::Add(right, "Pozemky", {{"PCKmen", "123"}, {"PCPoddeleni", "4"}});
  EXPECT_FALSE(Check());
  EXPECT_EQ(right.GetString("Ucely prava stavby"), "garáž, sklad"_cp);
  EXPECT_EQ(parcel.GetDword("PravoStavbyIdx"), 2u);
  EXPECT_EQ(messages, (std::vector<AnsiString>{
                          "V identifikaci nemovitosti chybí vyplněn pozemek p.č. 123, ke kterému se váže právo stavby."_cp,
                          "V identifikaci nemovitosti chybí vyplněn pozemek p.č. 123/4, ke kterému se váže právo "
                          "stavby."_cp}));
}

// Both parcels have IsUsed off and are still reported as duplicates, and the building is reported
// because no parcel names B1. The fixture's own identification must stay untouched by this run.
TEST_F(IdentificationCadastreVerificationTest, AProtocolsIdentificationChecksAllItsParcelsAndBuildings) {
  TKXDataClassObject protocolIdentification(&DC_LISTY_VLASTNICTVI);
  protocolIdentification.SetByte("LV mode", 1);
  TKXDataObject& deed = lvtest::AddLv(protocolIdentification, "45", 600001);
  Owner(deed, 1, {{"IsManual", true}});
  deed.SetBool("IsValidated", true);
  Item(deed, "Stavby", 2, {{"TypStavbyCode", 2u}, {"IsValidated", true}, {"Id", "B1"}});
  Item(deed, "Pozemky", 3, {{"IsUsed", false}});
  Item(deed, "Pozemky", 4, {{"IsUsed", false}, {"PCKmen", "3"}});

  EXPECT_FALSE(ValidateProtocolIdentificationInCadastre(root, nullptr, messages, protocolIdentification));
  EXPECT_EQ(messages, (std::vector<AnsiString>{"Duplicitní výskyt parcel"_cp, kMissingParcel}));
  EXPECT_FALSE(protocolIdentification.GetBool("IsValidated"));
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
}

}  // namespace
