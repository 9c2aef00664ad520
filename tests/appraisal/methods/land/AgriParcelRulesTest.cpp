/*
 * Exercises the rules behind a sheet of agricultural parcels: which cells may be edited, what a
 * changed cell does to its line, how lines are split, numbered and deleted, and how they are
 * verified. Each test works on an identification object, whose lists hold title deeds and links,
 * and a method object, whose list holds parcels that point at a deed by number. The rules write
 * into these objects, so the tests read fields back after a call. Prices come from a lookup hook
 * and a loaded table, both shared by the whole program, which the fixture sets before a test and
 * resets after it.
 */
#include "appraisal/methods/land/agri/AgriParcelRules.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "appraisal/methods/land/agri/CadastreParcelServices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The official list of the tests: two codes with their prices.
TKXString AgriTestSoilPrices(std::uint8_t, std::int32_t bpej, double& price) {
  // A hit writes the price. An unknown code returns a message and leaves price untouched, so the 0
  // expected later for code 99 has to come from the rule and not from here.
  if (bpej == 12345) price = 14.62;
  else if (bpej == 500) price = 3.1;
  else return "BPEJ nenalezena.";
  return "";
}

// The data objects are rebuilt for each test, so lines and flags do not carry over from one to the
// next. Lines made by the helpers belong to the list they are appended to; a test that extracts
// one takes over deleting it.
class AgriParcelRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to be in place before a BPEJ code changes, since the unit price is fetched through this
    // hook.
    InstallSoilPriceLookup(AgriTestSoilPrices);
    // One code and its value to a line, parted by a tab. The same two codes are known to the price
    // lookup, so a single parcel can be priced by either rule.
    LoadHrreTable(dir.Write("hrre.tsv", "12345\t120000\n500\t50000\n"));
  }
  void TearDown() override {
    // The hook and the table outlive the fixture object; left as they are, they would feed the two
    // test codes to whichever test runs next.
    InstallSoilPriceLookup(nullptr);
    LoadHrreTable(HrreTableFile());
  }
  // Id is the number a parcel's IdxLV refers to. The deed starts verified so that a test can see a
  // parcel change take the flag away.
  TKXDataClassObject& AddDeed(std::uint32_t id, const char* name, const char* area) {
    TKXDataClassObject& deed = Append(identification, "Listy vlastnictvi");
    deed.SetDword("Id", id);
    deed.SetString("Nazev", name);
    deed.SetString("KU TXT", area);
    deed.SetBool("IsValidated", true);
    return deed;
  }
  // The line starts verified and with an Id, both of which a new parcel number must clear. The
  // default deed number 0 matches none of the deeds added in these tests.
  TKXDataClassObject& AddParcel(std::uint32_t index, std::uint32_t deed = 0) {
    TKXDataClassObject& parcel = Append(method, "Pozemky");
    parcel.SetDword("Index", index);
    parcel.SetDword("IdxLV", deed);
    parcel.SetString("PCKmen", "125");
    parcel.SetString("Id", "12345678");
    parcel.SetBool("IsValidated", true);
    return parcel;
  }

  TempDir dir;
  TKXDataClassObject identification{TKXDataClass::FindDataClass("DC_LISTY_VLASTNICTVI")};
  TKXDataClassObject method{TKXDataClass::FindDataClass("DC_ZS_HRRE_POZEMKY")};
  TKXDataClassObject options{&DC_COUNT};
};

TEST_F(AgriParcelRulesTest, CellStatesFollowTheRowAndTheMember) {
  using Role = AgriColumnRole;
  using State = AgriCellState;
  struct Case {
    AgriLandMember member;
    Role role;
    std::uint8_t kindOfPart;
    bool manual;
    State expected;
  };
  // KindOfPart is 0 for an undivided parcel, 1 for a line that has been split and 2 for a part
  // split off it. For example, the Hrre area is read-only at 0 but editable at 1 and 2, while the
  // deed cell of a part is hidden. IsManual matters too: it locks the stem, and it locks Verify
  // for Hrre but not for BpejComparison.
  const Case cases[] = {
      {AgriLandMember::Hrre, Role::TitleDeed, 0, false, State::Editable},
      {AgriLandMember::Hrre, Role::TitleDeed, 2, false, State::Hidden},
      {AgriLandMember::Hrre, Role::Stem, 0, false, State::Editable},
      {AgriLandMember::Hrre, Role::Stem, 0, true, State::ReadOnly},
      {AgriLandMember::Hrre, Role::Subdivision, 2, false, State::ReadOnly},
      {AgriLandMember::Hrre, Role::PartNumber, 0, false, State::ReadOnly},
      {AgriLandMember::Hrre, Role::Area, 0, false, State::ReadOnly},
      {AgriLandMember::Hrre, Role::Area, 1, false, State::Editable},
      {AgriLandMember::Hrre, Role::Area, 2, false, State::Editable},
      {AgriLandMember::Hrre, Role::Verify, 0, true, State::ReadOnly},
      {AgriLandMember::BpejComparison, Role::Verify, 0, true, State::Editable},
      {AgriLandMember::BpejComparison, Role::Verify, 2, false, State::Hidden},
      {AgriLandMember::Hrre, Role::Validated, 2, false, State::Hidden},
      {AgriLandMember::Hrre, Role::Detail, 2, false, State::Hidden},
      {AgriLandMember::Hrre, Role::Bpej, 2, false, State::Editable},
      {AgriLandMember::Hrre, Role::HrrePrice, 0, false, State::ReadOnly},
      {AgriLandMember::JtcComparison, Role::BpejPrice, 0, false, State::ReadOnly},
      {AgriLandMember::Other, Role::UnitPrice, 0, false, State::Editable},
      {AgriLandMember::Forest, Role::SiteClass, 2, false, State::Editable},
      {AgriLandMember::Hrre, Role::Split, 2, false, State::Editable},
  };
  for (const Case& c : cases) {
    // Earlier cases leave their lines in the list; the state is worked out from the line passed
    // in, so they do not disturb later ones.
    TKXDataClassObject& parcel = AddParcel(1);
    parcel.SetByte("KindOfPart", c.kindOfPart);
    parcel.SetBool("IsManual", c.manual);
    EXPECT_EQ(AgriParcelCellState(c.member, c.role, parcel), c.expected)
        << int(c.member) << " " << int(c.role) << " " << int(c.kindOfPart) << " " << c.manual;
  }
}

TEST_F(AgriParcelRulesTest, TheTitleDeedChoiceFollowsTheLvMode) {
  AddDeed(7, "101", "Lhota");
  AddDeed(8, "102", "Zahrádky"_cp);
  AddDeed(9, "103", "Louka");
  TLvChoiceTable table;
  // Mode 0 offers a single row, the first deed, however many are listed, and the end marker
  // follows at index 1. With nothing to choose from, the column is not shown.
  identification.SetByte("LV mode", 0);
  table.Build(identification);
  EXPECT_EQ(std::string(table.Rows()[0].text), "LV: 101, k.ú. Lhota"_cp);
  EXPECT_EQ(table.Rows()[1].id, kSelItemEnd);
  EXPECT_FALSE(IsLvColumnShown(identification));

  identification.SetByte("LV mode", 2);
  // Mode 2 offers all three deeds, which puts the end marker at index 3. The table has to be built
  // again after a mode change, as it keeps the rows of its last Build.
  table.Build(identification);
  EXPECT_EQ(table.Rows()[3].id, kSelItemEnd);
  EXPECT_TRUE(IsLvColumnShown(identification));
  TKXDataClassObject& parcel = AddParcel(1, 8);
  // IdxLV 8 is looked up among the deeds and the text of the match is stored on the parcel, here
  // that of the second deed.
  EXPECT_FALSE(AgriParcelChanged(AgriLandMember::Hrre, AgriColumnRole::TitleDeed, identification, parcel, &table,
                                 &options));
  EXPECT_EQ(std::string(parcel.GetString("LV txt").c_str()), "LV: 102, k.ú. Zahrádky"_cp);
  // In mode 1 the stored text is the bare deed name, without the prefix and the cadastral area.
  // The table still holds the rows of mode 2, so the shorter text does not come from them.
  identification.SetByte("LV mode", 1);
  AgriParcelChanged(AgriLandMember::Hrre, AgriColumnRole::TitleDeed, identification, parcel, &table, &options);
  EXPECT_EQ(std::string(parcel.GetString("LV txt").c_str()), "102");

  // The mode alone does not bring up the column: without any deed it stays hidden even in mode 1.
  TKXDataClassObject empty{TKXDataClass::FindDataClass("DC_LISTY_VLASTNICTVI")};
  empty.SetByte("LV mode", 1);
  EXPECT_FALSE(IsLvColumnShown(empty));
}

TEST_F(AgriParcelRulesTest, ANewParcelNumberClearsTheVerificationButANewPartNumberDoesNot) {
  TKXDataClassObject& deed = AddDeed(7, "101", "Lhota");
  identification.SetBool("IsValidated", true);
  TKXDataClassObject& parcel = AddParcel(1, 7);
  // The result tells the two kinds of change apart: false for a part number, which leaves the
  // verification standing, and true below for a stem, which clears it. No choice table is needed
  // for either role.
  EXPECT_FALSE(AgriParcelChanged(AgriLandMember::Hrre, AgriColumnRole::PartNumber, identification, parcel, nullptr,
                                 &options));
  EXPECT_TRUE(parcel.GetBool("IsValidated"));
  EXPECT_TRUE(identification.GetBool("IsValidated"));

  EXPECT_TRUE(
      AgriParcelChanged(AgriLandMember::Hrre, AgriColumnRole::Stem, identification, parcel, nullptr, &options));
  // Verification is withdrawn at three levels: the parcel with its Id, the deed it refers to
  // through IdxLV 7, and the identification as a whole.
  EXPECT_FALSE(parcel.GetBool("IsValidated"));
  EXPECT_EQ(std::string(parcel.GetString("Id").c_str()), "");
  EXPECT_FALSE(deed.GetBool("IsValidated"));
  EXPECT_FALSE(identification.GetBool("IsValidated"));

  // A parcel of no listed deed lowers only the identification's flag.
  TKXDataClassObject& other = AddDeed(8, "102", "Louka");
  identification.SetBool("IsValidated", true);
  // No deed has the number 99, so the search finds nothing to lower and deed 8 must keep its flag.
  TKXDataClassObject& stray = AddParcel(2, 99);
  AgriParcelChanged(AgriLandMember::Hrre, AgriColumnRole::Subdivision, identification, stray, nullptr, &options);
  EXPECT_TRUE(other.GetBool("IsValidated"));
  EXPECT_FALSE(identification.GetBool("IsValidated"));
}

TEST_F(AgriParcelRulesTest, TheBpejCodePricesTheParcelByTheMembersRule) {
  TKXDataClassObject& parcel = AddParcel(1);
  parcel.SetDword("BPEJ", 12345);
  // This member takes JC straight from the lookup hook, 14.62 for code 12345.
  EXPECT_TRUE(AgriParcelChanged(AgriLandMember::JtcComparison, AgriColumnRole::Bpej, identification, parcel, nullptr,
                                &options));
  EXPECT_DOUBLE_EQ(parcel.GetDouble("JC"), 14.62);
  // The lookup does not know 99, so the earlier 14.62 must be overwritten with 0 and not left
  // standing as a stale price.
  parcel.SetDword("BPEJ", 99);
  AgriParcelChanged(AgriLandMember::BpejComparison, AgriColumnRole::Bpej, identification, parcel, nullptr, &options);
  EXPECT_EQ(parcel.GetDouble("JC"), 0);

  // The table's 120000 becomes an HRRE of 1.2. The expected price fits 120000 / 8000 + 35270 /
  // 10000 = 15 + 3.527, rounded to 18.53.
  options.SetDouble("Dotace orná"_cp, 35270);
  parcel.SetDword("BPEJ", 12345);
  AgriParcelChanged(AgriLandMember::Hrre, AgriColumnRole::Bpej, identification, parcel, nullptr, &options);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("HRRE"), 1.2);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("JCHRRE"), 18.53);

  // The grassland's region chooses the subsidy.
  options.SetDouble("Dotace hory", 60532);
  options.SetDouble("Dotace ostatní"_cp, 10000);
  parcel.SetDword("BPEJ", 500);
  // Region 2 takes the "Dotace hory" subsidy: 50000 / 8000 + 60532 / 10000 = 6.25 + 6.0532,
  // rounded to 12.30.
  parcel.SetByte("Oblast", 2);
  AgriParcelChanged(AgriLandMember::Grassland, AgriColumnRole::Bpej, identification, parcel, nullptr, &options);
  EXPECT_DOUBLE_EQ(parcel.GetDouble("JCHRRE"), 12.30);
  parcel.SetByte("Oblast", 1);
  // Changing the region alone prices the line again, with the code left as it was: 6.25 + 10000 /
  // 10000 = 7.25.
  EXPECT_TRUE(AgriParcelChanged(AgriLandMember::Grassland, AgriColumnRole::Region, identification, parcel, nullptr,
                                &options));
  EXPECT_DOUBLE_EQ(parcel.GetDouble("JCHRRE"), 7.25);

  // A code the list lacks, or a subsidy driving the price below 0, gives 0.
  parcel.SetDword("BPEJ", 77777);
  AgriParcelChanged(AgriLandMember::Grassland, AgriColumnRole::Bpej, identification, parcel, nullptr, &options);
  EXPECT_EQ(parcel.GetDouble("HRRE"), 0);
  EXPECT_EQ(parcel.GetDouble("JCHRRE"), 0);
  // The sum would be 6.25 - 10 = -3.75, which is held at 0.
  options.SetDouble("Dotace ostatní"_cp, -100000);
  parcel.SetDword("BPEJ", 500);
  AgriParcelChanged(AgriLandMember::Grassland, AgriColumnRole::Bpej, identification, parcel, nullptr, &options);
  EXPECT_EQ(parcel.GetDouble("JCHRRE"), 0);
}

TEST_F(AgriParcelRulesTest, ASplitMakesAPartWithoutNumbersAndAPartStaysAPart) {
  TKXDataClassObject& parcel = AddParcel(4);
  // The copy is taken before marking, so it starts out with the original's number and Index;
  // MarkSplitParts then tells the two apart.
  TKXDataClassObject copy(parcel);
  MarkSplitParts(parcel, copy);
  EXPECT_EQ(parcel.GetByte("KindOfPart"), 1);
  EXPECT_EQ(copy.GetByte("KindOfPart"), 2);
  EXPECT_EQ(std::string(copy.GetString("PCKmen").c_str()), "");
  // Original and part share the Index on purpose of the rules: links to a parcel go by this
  // number, and deletion looks for other lines that carry it.
  EXPECT_EQ(copy.GetDword("Index"), 4u);
  TKXDataClassObject again(copy);
  // Splitting a part again must not turn it into an original: it stays 2 and does not become 1.
  MarkSplitParts(copy, again);
  EXPECT_EQ(copy.GetByte("KindOfPart"), 2);
  EXPECT_FALSE(AgriSheetChangesLines(AgriLandMember::JtcComparison));
  EXPECT_TRUE(AgriSheetChangesLines(AgriLandMember::Vineyard));
}

TEST_F(AgriParcelRulesTest, TheVerifyButtonAndItsClickFollowTheParcel) {
  TKXDataClassObject& parcel = AddParcel(1);
  // A missing deed list is tested first, so even a verified parcel gets the warning.
  EXPECT_EQ(VerifyClickAction(identification, parcel), VerifyClick::WarnNoTitleDeeds);
  AddDeed(7, "101", "Lhota");
  EXPECT_EQ(VerifyClickAction(identification, parcel), VerifyClick::OpenViewer);
  EXPECT_EQ(std::string(VerifyButtonText(parcel)), "Nahlížení do KN"_cp);
  // Only the verified flag differs from the step before, and it switches both the action and the
  // button text from viewing to verifying.
  parcel.SetBool("IsValidated", false);
  EXPECT_EQ(VerifyClickAction(identification, parcel), VerifyClick::Verify);
  EXPECT_EQ(std::string(VerifyButtonText(parcel)), "Ověřit v KN"_cp);
  // A hand-kept parcel outranks the verified flag: no action and no text on the button.
  parcel.SetBool("IsManual", true);
  EXPECT_EQ(VerifyClickAction(identification, parcel), VerifyClick::Nothing);
  EXPECT_EQ(std::string(VerifyButtonText(parcel)), "");
}

TEST_F(AgriParcelRulesTest, AddedLinesAreNumberedAndADeletedPartKeepsTheOriginalsLinks) {
  identification.SetDword("Last LV ID", 40);
  identification.SetBool("IsValidated", true);
  TKXDataClassObject& parcel = AddParcel(0);
  // The new line takes the last number plus one, 41, and the counter moves along with it so that
  // numbers are not handed out twice. A new line is unverified, so the identification loses its
  // flag.
  AgriParcelInserted(identification, parcel);
  EXPECT_EQ(parcel.GetDword("Index"), 41u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 41u);
  EXPECT_FALSE(identification.GetBool("IsValidated"));

  TKXDataClassObject& link = Append(identification, "Vazby");
  link.SetDword("IdxParcela", 41);
  link.SetDword("IdxStavba", 3);
  TKXList& parcels = *method.GetList("Pozemky");
  // The copy carries Index 41 but is not in the list. Deleting it must keep the link, because the
  // original with the same Index is still listed.
  auto* part = new TKXDataClassObject(parcel);
  AgriParcelDeleted(identification, parcels, part);
  EXPECT_EQ(identification.GetList("Vazby")->GetCount(), 1);
  delete part;

  // Extract takes the line out without destroying it, so the rule can still read its Index. No
  // line with 41 is left now, and the link goes; the test then frees the line itself.
  parcels.Extract(&parcel);
  AgriParcelDeleted(identification, parcels, &parcel);
  EXPECT_EQ(identification.GetList("Vazby")->GetCount(), 0);
  delete &parcel;
}

TEST_F(AgriParcelRulesTest, ParcelNumbersAreCheckedByTheirColumn) {
  // The limits go by digits: 5 for a stem, so 99999 passes and 100000 fails, 3 for a subdivision
  // and 1 for a part number. The origin is free text.
  TKXString message;
  EXPECT_TRUE(ValidateAgriParcelField(AgriColumnRole::Stem, "99999", message));
  EXPECT_FALSE(ValidateAgriParcelField(AgriColumnRole::Stem, "100000", message));
  EXPECT_FALSE(ValidateAgriParcelField(AgriColumnRole::Subdivision, "1000", message));
  EXPECT_FALSE(ValidateAgriParcelField(AgriColumnRole::PartNumber, "10", message));
  EXPECT_TRUE(ValidateAgriParcelField(AgriColumnRole::Origin, "cokoli", message));
}

}  // namespace

namespace {

TEST_F(AgriParcelRulesTest, VerifyingAllParcelsSkipsHandKeptOnesAndLowersTheFlagOnAProblem) {
  AddDeed(7, "101", "Lhota");
  AddParcel(1, 7);
  TKXDataClassObject& stray = AddParcel(2, 99);
  TKXDataClassObject& manual = AddParcel(3, 7);
  manual.SetBool("IsManual", true);
  std::vector<std::string> calls;
  TCadastreParcelServices services;
  // The callbacks record their calls as text, so one comparison checks the order as well as the
  // arguments.
  services.beginItems = [&](int count) { calls.push_back("begin " + std::to_string(count)); };
  services.verifyParcel = [&](TKXDataObject& parcel, TKXDataObject* deed, TKXString& message) {
    calls.push_back("check " + std::to_string(parcel.GetDword("Index")) + " on " + deed->GetString("Nazev").c_str());
    if (&parcel == &stray) message = "Parcela nenalezena.";
    return &parcel != &stray;
  };
  services.showProblems = [&](const std::vector<TKXString>& problems) {
    calls.push_back("problems " + std::string(problems.front().c_str()));
  };
  services.endItems = [&] { calls.push_back("end"); };

  identification.SetBool("IsValidated", false);
  VerifyAllParcels(services, identification, *method.GetList("Pozemky"));
  // The count given at the start includes the hand-kept parcel 3, although it is never checked.
  // Parcel 2 names an unlisted deed, 99, and is checked against deed 101 instead. Problems are
  // shown once, after the last check and before the end call.
  EXPECT_EQ(calls, (std::vector<std::string>{"begin 3", "check 1 on 101", "check 2 on 101",
                                             "problems Parcela nenalezena.", "end"}));
  EXPECT_FALSE(identification.GetBool("IsValidated"));

  // A verified identification is left alone.
  calls.clear();
  identification.SetBool("IsValidated", true);
  VerifyAllParcels(services, identification, *method.GetList("Pozemky"));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
