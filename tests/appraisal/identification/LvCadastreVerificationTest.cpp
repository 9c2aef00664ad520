/*
 * Checks the verification of one deed against the cadastre. ValidateLvInCadastre goes through the
 * owners and properties of the deed, asks the cadastre services about those neither entered by
 * hand nor verified before, stores the identifiers found and collects messages. The fixture
 * supplies the property tree, services that answer by item index and log each request, and a
 * window that logs its calls and plays back choices. A test therefore sets up answers first, runs
 * Check, and then compares messages, requests and stored items. The last test covers
 * CollectManualItems, which lists the items entered by hand.
 */
#include "appraisal/identification/verification/LvCadastreVerification.h"

#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "platform/rtl/system/MissingFeature.h"
#include "tests/appraisal/identification/VerificationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cadastretest::kMethodologyNumbers;
using cadastretest::kMethodologyPlain;
using cadastretest::kMethodologyUnits;
using cadastretest::kUnitPropertyType;

const char* const kNoArea = "Na listě vlastnictví musí být vybráno katastrální území."_cp;
const char* const kSeveralLvs = "Nemovitosti zadané na tomto LV jsou v katastru nemovitostí evidované na více LV."_cp;
const char* const kNoOwner =
    "List vlastnictví musí mít uvedeného alespoň jednoho správně vyplněného vlastníka (ověřeného nebo zadaného v "
    "manuálním režimu)."_cp;
const char* const kOwnersOverOne = "Součet vlastnických podílů je větší než 1/1."_cp;
const char* const kNoLvNumber = "Na listu vlastnictví musí být vyplněno číslo LV."_cp;

class LvCadastreVerificationTest : public cadastretest::VerificationFixture {
 protected:
  // Clears the messages first, so that each call can be compared on its own. The deed's owners are
  // always checked, units only on request.
  bool Check(TKXDataObject& deed, bool withPrefix = true, bool checkUnits = false) {
    messages.clear();
    return ValidateLvInCadastre(root, nullptr, deed, 1, messages, withPrefix, TOwnerRule::always, checkUnits);
  }
};

// The missing area ends the check at once: the owner is not asked for, no second message follows
// and the old identifier stays.
TEST_F(LvCadastreVerificationTest, ADeedWithoutCadastralAreaIsRefusedAloneAndUntouched) {
  TKXDataObject& deed = Deed("45");
  deed.SetDword("KU code", kEmptyDword);
  deed.SetString("IdKN", "old");
  Owner(deed, 1);
  EXPECT_FALSE(Check(deed));
  EXPECT_EQ(messages, (std::vector<AnsiString>{"45: " + AnsiString(kNoArea)}));
  EXPECT_EQ(deed.GetString("IdKN"), "old");
  EXPECT_TRUE(services.requests.empty());
}

// None of the deeds has an owner, so each gives the same message and just the prefix differs. A
// deed without a number still gets a prefix, one that says so.
TEST_F(LvCadastreVerificationTest, MessagesLeadWithTheDeedNumberOnlyWhenAsked) {
  struct Case {
    const char* number;
    bool withPrefix;
    AnsiString expected;
  } cases[] = {
      {"", true, "LV bez čísla: "_cp + AnsiString(kNoOwner)},
      {"77", true, "77: " + AnsiString(kNoOwner)},
      {"", false, kNoOwner},
  };
  for (const Case& c : cases) {
    TKXDataObject& deed = Deed(c.number);
    EXPECT_FALSE(Check(deed, c.withPrefix));
    EXPECT_EQ(messages, std::vector<AnsiString>{c.expected}) << c.number << " " << c.withPrefix;
  }
}

// Kind 0 needs the number of a person, kind 1 that of a company, and kind 2 one for each spouse,
// with a message for each that is missing. The plain methodology accepts the same empty owner.
TEST_F(LvCadastreVerificationTest, OwnersEnteredByHandNeedTheirNumbersWhereTheMethodologySaysSo) {
  struct Case {
    std::uint32_t methodology;
    std::uint32_t kind;
    const char* ico;
    const char* ico2;
    std::vector<AnsiString> expected;
  } cases[] = {
      {kMethodologyNumbers, 0, "", "", {"Musí být vyplněné rodné číslo vlastníka."_cp}},
      {kMethodologyNumbers, 1, "", "", {"Musí být vyplněné rodné IČ vlastníka."_cp}},
      {kMethodologyNumbers, 2, "", "", {"Musí být vyplněné rodné číslo prvního z manželů."_cp,
                                        "Musí být vyplněné rodné číslo druhého z manželů."_cp}},
      {kMethodologyNumbers, 2, "7001011234", "", {"Musí být vyplněné rodné číslo druhého z manželů."_cp}},
      {kMethodologyNumbers, 0, "7001011234", "", {}},
      {kMethodologyPlain, 0, "", "", {}},
  };
  for (const Case& c : cases) {
    root.SetDword("Titulni strana.Metodika", c.methodology);
    TKXDataObject& deed = Deed();
    // Entered by hand, so the numbers are judged locally and the cadastre is not asked, as
    // confirmed after the loop.
    Owner(deed, 1, {{"IsManual", true}, {"TypVlastnictviCode", c.kind}, {"Vlastnik.ICO", c.ico},
                    {"Vlastnik 2.ICO", c.ico2}});
    EXPECT_EQ(Check(deed), c.expected.empty());
    EXPECT_EQ(messages, c.expected) << c.methodology << " kind " << c.kind;
  }
  EXPECT_TRUE(services.requests.empty());
}

// Twice 5001/10000 makes 1.0002 and fails, while the small allowance keeps rounding in sums such
// as 2/3 + 1/3 from being reported. A share with denominator 0 adds nothing and must not cause a
// division by zero.
TEST_F(LvCadastreVerificationTest, OwnersSharesFailOnlyAboveOneAndATenThousandth) {
  struct Case {
    lvtest::Share first;
    lvtest::Share second;
    bool passes;
  } cases[] = {
      {{1, 2}, {1, 2}, true},
      {{2, 3}, {1, 3}, true},
      {{5001, 10000}, {5001, 10000}, false},
      {{1, 1}, {1, 0}, true},
  };
  for (const Case& c : cases) {
    TKXDataObject& deed = Deed();
    lvtest::SetShare(Owner(deed, 1), "Podil 1", "Podil 2", c.first);
    lvtest::SetShare(Owner(deed, 2), "Podil 1", "Podil 2", c.second);
    EXPECT_EQ(Check(deed), c.passes);
    EXPECT_EQ(messages, c.passes ? std::vector<AnsiString>{} : std::vector<AnsiString>{"45: " + AnsiString(kOwnersOverOne)});
  }
}

TEST_F(LvCadastreVerificationTest, CoOwnersTakeTheirVerificationFromTheParcelOnly) {
  TKXDataObject& deed = Deed();
  TKXDataObject& parcelOwner = Owner(deed, 1, {{"TypVlastnictviCode", 3u}});
  // The parcel has to exist as a nested object before its index can be set through the dotted
  // name.
  parcelOwner.CreateDataObject("Pozemek", TKXDataObject::kNoIndex);
  parcelOwner.SetDword("Pozemek.Index", 11);
  TKXDataObject& buildingOwner = Owner(deed, 2, {{"TypVlastnictviCode", 4u}});
  buildingOwner.CreateDataObject("Stavba", TKXDataObject::kNoIndex);
  buildingOwner.SetDword("Stavba.Index", 12);
  // The answers are keyed by the item's index, so this refuses the parcel of the first owner;
  // building 12 gets the default answer and succeeds.
  services.answers[11].refusal = "Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp;

  EXPECT_FALSE(Check(deed));
  EXPECT_EQ(services.requests, (std::vector<std::string>{"parcel #11", "building #12"}));
  EXPECT_FALSE(parcelOwner.GetBool("IsValidated"));
  EXPECT_TRUE(buildingOwner.GetBool("Stavba.IsValidated"));
  // The building itself is verified, yet the owner does not take this over. With the parcel
  // refused as well, no valid owner is left and the second message follows.
  EXPECT_FALSE(buildingOwner.GetBool("IsValidated"));
  EXPECT_EQ(messages, (std::vector<AnsiString>{"45: Parcelu nelze ověřit, protože není zadáno parcelní číslo."_cp,
                                               "45: " + AnsiString(kNoOwner)}));
}

// The deed holds no property, so there is nothing to take an identifier from and "IdKN" stays
// empty.
TEST_F(LvCadastreVerificationTest, AnOwnerEnteredByHandIsEnoughWithoutAskingTheCadastre) {
  TKXDataObject& deed = Deed();
  Owner(deed, 1, {{"IsManual", true}});
  EXPECT_TRUE(Check(deed));
  EXPECT_TRUE(services.requests.empty());
  EXPECT_EQ(deed.GetString("IdKN"), "");
}

TEST_F(LvCadastreVerificationTest, AmbiguousOwnersAreChosenInTheWindowOrTheChoiceIsCancelled) {
  // Two subjects that differ by id alone make the answer ambiguous, so the user has to choose.
  ISKNSubjektDef first;
  first.subjekt.idOS = "S1";
  first.subjekt.vlastnikTyp = "OFO";
  ISKNSubjektDef second = first;
  second.subjekt.idOS = "S2";
  struct Case {
    std::deque<int> choices;
    bool passes;
    const char* id;
    std::vector<AnsiString> expected;
  } cases[] = {
      {{1}, true, "S2", {}},
      {{}, false, "", {"45: Nebyl vybrán oprávněný subjekt - výběr zrušen uživatelem."_cp, "45: " + AnsiString(kNoOwner)}},
  };
  for (const Case& c : cases) {
    TKXDataObject& deed = Deed();
    TKXDataObject& owner = Owner(deed, 1, {{"Vlastnik.ICO", "7001011234"}});
    services.answers[1].subjects = {first, second};
    // Queues the user's picks: 1 takes the second subject, S2, and an empty queue acts as
    // cancelling the choice.
    window.choices = c.choices;
    // The window serves both cases, so its log has to be emptied between them.
    window.calls.clear();
    EXPECT_EQ(Check(deed), c.passes);
    EXPECT_EQ(owner.GetString("Id"), c.id);
    EXPECT_EQ(owner.GetBool("IsValidated"), c.passes);
    EXPECT_EQ(messages, c.expected);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"item 1", "choose subject 0 of 2"}));
  }
}

TEST_F(LvCadastreVerificationTest, TheWindowCountsItemsThatAskTheCadastreOnly) {
  // With this set, the building right #6 is among the requests below.
  root.SetBool("Titulni strana.Is pravo stavby", true);
  TKXDataObject& deed = Deed();
  Owner(deed, 1, {{"IsManual", true}});
  Owner(deed, 2);
  Item(deed, "Pozemky", 3, {{"IsManual", true}});
  Item(deed, "Pozemky", 4);
  Item(deed, "Stavby", 5);
  Item(deed, "Prava stavby", 6);
  Item(deed, "Jednotky", 7);
  EXPECT_TRUE(Check(deed, true, true));
  // An item entered by hand shows the number of the next one that is asked: owners #1 and #2 are
  // both item 1, parcels #3 and #4 both item 2. Counting every item would let the number run ahead
  // of the requests.
  EXPECT_EQ(window.calls, (std::vector<std::string>{"item 1", "item 1", "item 2", "item 2", "item 3", "item 4"}));
  // Units are asked before building rights, although the right was added first. The unit names no
  // building, so nothing follows "in".
  EXPECT_EQ(services.requests,
            (std::vector<std::string>{"owner #2", "parcel #4", "building #5", "unit #7 in ", "right #6"}));
  EXPECT_EQ(deed.GetString("IdKN"), "LV-1");
}

// The identifier stored in the verified parcel is used again, so the deed gets LV-7 without a
// single request.
TEST_F(LvCadastreVerificationTest, AVerifiedItemIsNotAskedForAgain) {
  TKXDataObject& deed = Deed();
  Owner(deed, 1, {{"IsValidated", true}});
  Item(deed, "Pozemky", 2, {{"IsValidated", true}, {"IdLV", "LV-7"}});
  EXPECT_TRUE(Check(deed));
  EXPECT_TRUE(services.requests.empty());
  EXPECT_EQ(deed.GetString("IdKN"), "LV-7");
}

TEST_F(LvCadastreVerificationTest, ItemsOnSeveralCadastreDeedsAreReportedOnce) {
  TKXDataObject& deed = Deed();
  Owner(deed, 1, {{"IsManual", true}});
  Item(deed, "Pozemky", 2);
  Item(deed, "Pozemky", 3);
  // Item 3 now answers with another deed than item 2, which keeps the default. One message covers
  // the deed, however many items differ.
  services.answers[3].lvId = "LV-2";
  EXPECT_FALSE(Check(deed));
  EXPECT_EQ(messages, std::vector<AnsiString>{"45: " + AnsiString(kSeveralLvs)});
}

// With this form the buildings and parcels have deeds of their own. Both are entered under the
// number 10, but the cadastre answers LV-S and LV-P, which is the reported contradiction. The
// identifiers are stored although the check fails, and "IdKN" stays empty because there is no unit
// to supply it.
TEST_F(LvCadastreVerificationTest, UnitFormStoresTheUnitsDeedEvenWhenEmpty) {
  Identification().SetByte("LV form type", 1);
  TKXDataObject& deed = Deed();
  Owner(deed, 1, {{"IsManual", true}});
  Item(deed, "Pozemky", 2);
  Item(deed, "Stavby", 3);
  services.answers[2].lvId = "LV-P";
  services.answers[3].lvId = "LV-S";
  deed.SetString("LVStavba", "10");
  deed.SetString("LVPozemek", "10");
  EXPECT_FALSE(Check(deed, true, true));
  EXPECT_EQ(deed.GetString("IdLVPozemek"), "LV-P");
  EXPECT_EQ(deed.GetString("IdLVStavba"), "LV-S");
  EXPECT_EQ(deed.GetString("IdKN"), "");
  EXPECT_EQ(messages, std::vector<AnsiString>{
                          "45: Chybně zadány čísla LV, nemovitosti zadané v sekci Stavby a Pozemky jsou KN evidovány "
                          "na různých LV."_cp});
}

// "StavbaIdx" 2 points to the building with index 2, and the identifier B-77 is taken from there
// before the unit is asked. The building is verified already, so the unit makes the single
// request.
TEST_F(LvCadastreVerificationTest, AUnitGetsItsVerifiedBuildingsIdentifierBeforeItIsAsked) {
  Identification().SetByte("LV form type", 2);
  TKXDataObject& deed = Deed();
  Owner(deed, 1, {{"IsManual", true}});
  Item(deed, "Stavby", 2, {{"IsValidated", true}, {"Id", "B-77"}});
  Item(deed, "Jednotky", 3, {{"StavbaIdx", 2u}});
  EXPECT_TRUE(Check(deed, true, true));
  EXPECT_EQ(services.requests, std::vector<std::string>{"unit #3 in B-77"});
}

TEST_F(LvCadastreVerificationTest, RecordedAndUnrecordedPropertiesDoNotMixWhereTheMethodologyForbidsIt) {
  root.SetDword("Titulni strana.Metodika", kMethodologyUnits);
  Identification().SetByte("LV form type", 2);
  TKXDataObject& deed = Deed();
  Owner(deed, 1, {{"IsManual", true}});
  Item(deed, "Pozemky", 2);
  TKXDataObject& unit = Item(deed, "Jednotky", 3);
  // The 0 makes the unit count as not recorded in the cadastre, which conflicts with the verified
  // parcel on the same deed.
  unit.SetByte("IsPomocnaIdent", 0);
  EXPECT_FALSE(Check(deed, true, true));
  EXPECT_EQ(messages, std::vector<AnsiString>{
                          "45: Na jednom listě vlastnictví nemohou být zároveň uvedeny nemovitosti ověřené v KN a "
                          "nemovitosti KN neevidované."_cp});

  // Here the unit stands alone, so nothing is mixed; the fault is the number 46 on a deed whose
  // property is not recorded.
  TKXDataObject& unrecorded = Deed("46");
  Owner(unrecorded, 4, {{"IsManual", true}});
  Item(unrecorded, "Jednotky", 5).SetByte("IsPomocnaIdent", 0);
  EXPECT_FALSE(Check(unrecorded, true, true));
  EXPECT_EQ(messages, std::vector<AnsiString>{
                          "46: Na LV obsahujícím nemovitosti neevidované v KN nemůže být vyplněno číslo LV."_cp});
}

// A building entered by hand still counts as recorded, so the number is required without any
// request to the cadastre.
TEST_F(LvCadastreVerificationTest, RecordedPropertiesNeedTheDeedsNumber) {
  TKXDataObject& deed = Deed("");
  Owner(deed, 1, {{"IsManual", true}});
  Item(deed, "Stavby", 2, {{"IsManual", true}});
  EXPECT_FALSE(Check(deed, false));
  EXPECT_EQ(messages, std::vector<AnsiString>{kNoLvNumber});
}

// The unit holds 1/10 of the common parts, and a fifth more allows 0.12. Owners with 1/2 are above
// that and fail, while 1/10 passes. A unit that is not used gives nothing to compare with, so 1/2
// passes too.
TEST_F(LvCadastreVerificationTest, TheApartmentBuildingsOwnersMayHoldAFifthMoreThanItsUnits) {
  struct Case {
    lvtest::Share owners;
    bool unitUsed;
    bool passes;
  } cases[] = {
      {{1, 2}, true, false},
      {{1, 10}, true, true},
      {{1, 2}, false, true},
  };
  root.SetDword("Titulni strana.Metodika", kMethodologyUnits);
  root.SetWord("Titulni strana.Typ nemovitosti", kUnitPropertyType);
  for (const Case& c : cases) {
    // Removes the deeds of the case before, whose units and equal indexes would otherwise enter
    // the comparison.
    Identification().GetList("Listy vlastnictvi")->Clear(true);
    TKXDataObject& house = Deed("45");
    lvtest::SetShare(Owner(house, 1, {{"IsManual", true}}), "Podil 1", "Podil 2", c.owners);
    Item(house, "Stavby", 2, {{"IsManual", true}});
    TKXDataObject& flats = Deed("46");
    lvtest::SetShare(Owner(flats, 3, {{"IsManual", true}}), "Podil 1", "Podil 2", {1, 1});
    // Links the unit to building 2 on the other deed; the comparison runs across deeds through
    // this index.
    TKXDataObject& unit = Item(flats, "Jednotky", 4, {{"StavbaIdx", 2u}, {"IsUsed", c.unitUsed}});
    lvtest::SetShare(unit, "SPodil P1", "SPodil P2", {1, 10});
    EXPECT_EQ(Check(house), c.passes);
    EXPECT_EQ(messages, c.passes ? std::vector<AnsiString>{}
                                 : std::vector<AnsiString>{
                                       "45: Zadaný vlastnický podíl na listu vlastnictví bytového domu je příliš velký "
                                       "a neodpovídá spoluvlastnickému podílu jednotek na společných částech domu."_cp});
  }
}

TEST_F(LvCadastreVerificationTest, WithoutCadastreServicesEveryItemFailsWithTheMissingFeatureText) {
  // Removes the services and keeps the fixture's own, which the call returns. The owner then fails
  // with the general text, and the deed fails for want of a valid owner.
  TCadastreServices* fake = InstallCadastreServices(nullptr);
  TKXDataObject& deed = Deed();
  Owner(deed, 1);
  EXPECT_FALSE(Check(deed));
  EXPECT_EQ(messages, (std::vector<AnsiString>{"45: " + AnsiString(kMissingFeatureText), "45: " + AnsiString(kNoOwner)}));
  // Puts the services back for the fixture. Only EXPECT checks stand before it, so a failed one
  // does not skip this.
  InstallCadastreServices(fake);
}

// Adds nothing to the fixture and just gives the test below a suite name of its own.
class ManualItemsQuestionTest : public LvCadastreVerificationTest {};

TEST_F(ManualItemsQuestionTest, ListsTheManualItemsOnlyWhereTheMethodologyAsks) {
  std::vector<AnsiString> lines{"kept"};
  // Under a methodology that does not ask, the lines are left as they were.
  EXPECT_FALSE(CollectManualItems(root, lines));
  EXPECT_EQ(lines, std::vector<AnsiString>{"kept"});

  root.SetDword("Titulni strana.Metodika", kMethodologyUnits);
  // Once the methodology asks, the old lines are cleared even though there is no item to list.
  EXPECT_FALSE(CollectManualItems(root, lines));
  EXPECT_TRUE(lines.empty());

  Identification().SetByte("LV form type", 1);
  TKXDataObject& deed = Deed();
  // Items count as entered by hand whether they are used or not, so all three are listed.
  Item(deed, "Stavby", 1, {{"IsManual", true}, {"IsUsed", false}});
  Item(deed, "Pozemky", 2, {{"IsManual", true}, {"IsUsed", false}});
  Item(deed, "Jednotky", 3, {{"IsManual", true}, {"IsUsed", false}, {"CisloStavby", "12"}, {"CisloJednotky", "4"}});
  EXPECT_TRUE(CollectManualItems(root, lines));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "V identifikaci nemovitosti jsou následující dílčí nemovitosti zadané v manuálním režimu:"_cp);
  // The unit stands at index 2 although it was added last. Its text joins building and unit number
  // by a slash and ends with the number of the deed.
  EXPECT_EQ(lines[2], "Jednotka 12/4, LV 45");
  EXPECT_EQ(lines[8], "Opravdu je nutné nemovitosti zadávat v manuálním režimu?"_cp);
}

}  // namespace
