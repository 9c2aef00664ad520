/*
 * Checks the editing of a parcel in the future state: its composed texts, the forms of the survey
 * plan's number and date, the checks on closing, the overview of parcels and the links to source
 * parcels and buildings. The field checks work on a single parcel record that stands apart from
 * the deeds. The overview and the links need the identification tree, with current and future
 * deeds in separate lists. Refusals come back as text, and an empty text means that the value
 * passes.
 */
#include "appraisal/identification/deeds/FcParcelEditing.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/identification/deeds/FcItemChecks.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/texts/ItemDialogChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/LvTestTrees.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lvtest::Add;
using lvtest::AddLv;
using lvtest::kNoShare;

std::string FcParcelText(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

// Builds a fixed date, so the limits of the plan date can be tested without depending on the
// clock.
TKXDateTime FcDay(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
  TKXDateTime date;
  date.EncodeDate(year, month, day);
  return date;
}

// The parcel is not placed in the identification tree, so the functions that look up other parcels
// get both. Each test starts with a fresh pair, because googletest constructs the fixture anew for
// every test.
class FcParcelEditingTest : public testing::Test {
 protected:
  TKXDataObject& Parcel() { return parcel; }
  // A parcel entered for the future state that passes every check.
  void MakeComplete() {
    // Each field here answers one of the close checks, so a test can take away a single one and
    // know which refusal must follow. FCAddItem marks the parcel as newly added, and that is what
    // makes a source parcel necessary.
    lvtest::Apply(parcel, {{"PCKmen", "12"}, {"Vymera", 120u}, {"CisloGP", "12-3/2018"}, {"DatumGP", "1.2.2018"},
                           {"CislovaniCode", 1u}, {"DruhPozemkuCode", 2u}, {"FCAddItem", true}});
    lvtest::SetShare(parcel, "Podil 1", "Podil 2", {1, 1});
    // This is row 1 of the source parcels; the refusal for "řádku 2." in the close checks counts
    // on it.
    Add(parcel, "Puvodni pozemky", {{"ParcelaIdx", 7u}});
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject parcel{&DC_LV_POZEMEK};
};

// Exactly 1/1 is accepted and 2/1 is refused. If either half is missing, the share counts as not
// given, whichever half it is.
TEST_F(FcParcelEditingTest, TheShareMustBeGivenAndAtMostTheWhole) {
  struct Case {
    lvtest::Share share;
    const char* refusal;
  } const cases[] = {
      {{1, 1}, ""},
      {{1, 3}, ""},
      {{2, 1}, "Hodnota vlastnického podílu musí být menší než 1/1"_cp},
      {{1, kNoShare}, "Musí být zadán vlastnický podíl."_cp},
      {{kNoShare, 2}, "Musí být zadán vlastnický podíl."_cp},
  };
  for (const Case& c : cases) {
    lvtest::SetShare(parcel, "Podil 1", "Podil 2", c.share);
    EXPECT_EQ(FcShareCheck(parcel), c.refusal) << c.share.numerator << "/" << c.share.denominator;
  }
}

// Numbering 0 puts "St. " in front, numbering 1 and an empty one do not, and the slash appears
// only with a subdivision. So 123 with subdivision 4 gives "St. 123/4" or "123/4", and without one
// just "123".
TEST_F(FcParcelEditingTest, TheNumberAndTheTypeTextsFollowTheirParts) {
  struct Case {
    std::uint32_t numbering;
    const char* subdivision;
    const char* number;
  } const numbers[] = {{0, "4", "St. 123/4"}, {1, "4", "123/4"}, {1, "", "123"}, {kEmptyDword, "", "123"}};
  for (const auto& c : numbers) {
    // All the parts are written again for each case, so nothing carries over from the one before.
    lvtest::Apply(parcel, {{"PCKmen", "123"}, {"PCPoddeleni", c.subdivision}, {"CislovaniCode", c.numbering}});
    FcParcelNumberChanged(parcel);
    EXPECT_EQ(FcParcelText(parcel, "ParcelniCislo"), c.number);
  }
  // The origin is added in brackets only for type 1: 2 gives GP, 1 gives PK and 0 gives EN. Type 0
  // has origin 1 in its case and still shows the bare type text.
  struct TypeCase {
    std::uint32_t type;
    std::uint32_t origin;
    const char* text;
  } const types[] = {{1, 2, "Parcela ZE (GP)"_cp},
                     {1, 1, "Parcela ZE (PK)"_cp},
                     {1, 0, "Parcela ZE (EN)"_cp},
                     {0, 1, "Parcela KN"}};
  for (const auto& c : types) {
    lvtest::Apply(parcel, {{"TypParcelyCode", c.type},
                           {"PuvodParcelyCode", c.origin},
                           {"TypParcely", c.type == 1 ? "Parcela ZE"_cp : "Parcela KN"}});
    FcParcelTypeChanged(parcel);
    EXPECT_EQ(FcParcelText(parcel, "TypAPuvodParcely"), c.text);
  }
}

// Empty input passes both functions, because a missing number or date is refused only by the close
// check.
TEST_F(FcParcelEditingTest, ThePlanNumberAndDateAreRefusedOutsideTheirForms) {
  const AnsiString badNumber =
      "Číslo geometrického plánu je ve špatném tvaru. Číslo geometrického plánu by mělo být ve tvaru 123-123/2018."_cp;
  EXPECT_EQ(FcPlanNumberRefusal(""), "");
  EXPECT_EQ(FcPlanNumberRefusal("12-3/2018"), "");
  EXPECT_EQ(FcPlanNumberRefusal("12a"), badNumber);
  // Today is handed in as an argument. Both ends of the range are included: 10.5.2024 and 1.1.2000
  // pass, while the day after the one and the day before the other are refused.
  const TKXDateTime today = FcDay(2024, 5, 10);
  EXPECT_EQ(FcPlanDateRefusal("", today), "");
  EXPECT_EQ(FcPlanDateRefusal("10.5.2024", today), "") << "today passes";
  EXPECT_EQ(FcPlanDateRefusal("1.1.2000", today), "");
  EXPECT_EQ(FcPlanDateRefusal("11.5.2024", today), "Chybně zadané datum. Uvedené datum ještě nenastalo!"_cp);
  EXPECT_EQ(FcPlanDateRefusal("31.12.1999", today), "Chybně zadané datum. Zadané datum musí být po 1.1.2000"_cp);
  // Text that is no date is refused in the date parser's words, so only the presence of a message
  // is checked.
  EXPECT_FALSE(FcPlanDateRefusal("x.y", today).empty()) << "the parser's own message";
}

// Each case breaks the complete parcel in one place. With IsNotGP set, the auxiliary
// identification is required instead, and the parcel number may then be empty, as the last case
// shows.
TEST_F(FcParcelEditingTest, TheCloseChecksComeInTheirOrder) {
  MakeComplete();
  EXPECT_EQ(FcParcelCloseCheck(parcel, 1), "");
  struct Case {
    lvtest::Fields change;
    const char* refusal;
  } const cases[] = {
      {{{"PCKmen", ""}}, "Musí být zadáno číslo parcelní."_cp},
      {{{"Vymera", 0u}}, "Musí být zadána výměra pozemku."_cp},
      {{{"CisloGP", ""}}, "Musí být zadáno číslo geometrického plánu."_cp},
      {{{"DatumGP", ""}}, "Musí být zadáno datum vyhotovení geometrického plánu."_cp},
      {{{"CislovaniCode", kEmptyDword}}, "Musí být zadána položka Druh číslování."_cp},
      {{{"DruhPozemkuCode", kEmptyDword}}, "Musí být zadána položka Druh pozemku."_cp},
      {{{"IsNotGP", true}, {"PomocnaIdent", ""}}, "Musí být vyplněno pole Pomocná identifikace."_cp},
      {{{"IsNotGP", true}, {"PomocnaIdent", "A"}, {"PCKmen", ""}}, ""},
  };
  for (const Case& c : cases) {
    // The copy is assigned back at the end of the round, otherwise the faults would add up and an
    // earlier refusal would hide the one expected.
    TKXDataClassObject before(parcel);
    lvtest::Apply(parcel, c.change);
    EXPECT_EQ(FcParcelCloseCheck(parcel, 1), c.refusal) << c.refusal;
    EXPECT_EQ(FcParcelCloseCheck(parcel, 0), "") << "mode 0 checks the share alone";
    parcel.Assign(&before);
  }
  // The new row has no parcel and follows the one from MakeComplete. The message counts rows from
  // 1, so it names row 2.
  Add(parcel, "Puvodni pozemky", {{"ParcelaIdx", kEmptyDword}});
  EXPECT_EQ(FcParcelCloseCheck(parcel, 1), "Na řádku 2. musí být vyplněn odkaz na původní pozemek."_cp);
  parcel.GetList("Puvodni pozemky")->Clear(true);
  EXPECT_EQ(FcParcelCloseCheck(parcel, 1), "Musí být vyplněn alespoň jeden původní pozemek."_cp);
  // The list of source parcels is still empty here; only FCAddItem changes, which shows that the
  // demand applies to added parcels alone.
  parcel.SetBool("FCAddItem", false);
  EXPECT_EQ(FcParcelCloseCheck(parcel, 1), "") << "a parcel of the cadastre needs no source parcel";
  // Mode 0 does check the share, so 2/1 is refused there as well.
  lvtest::SetShare(parcel, "Podil 1", "Podil 2", {2, 1});
  EXPECT_EQ(FcParcelCloseCheck(parcel, 0), "Hodnota vlastnického podílu musí být menší než 1/1"_cp);
}

// The deeds are laid out so that each parcel tests one rule. In the future view 1 and 6 come first
// and 3, deleted in the future state, follows them. Parcel 5 is left out: it is flagged as joined
// with a building and has a building index, whereas 6 has the flag alone and stays. Parcel 2
// appears only in the current view, and parcel 1, present in both states, is listed once.
TEST_F(FcParcelEditingTest, TheOverviewListsFutureParcelsFirstAndSourceParcelsComeFromTheCurrentState) {
  TKXDataObject& current = AddLv(identification, "10", 600001);
  Add(current, "Pozemky", {{"Index", 1u}, {"PCKmen", "12"}, {"PCPoddeleni", "3"}, {"CislovaniCode", 1u}});
  Add(current, "Pozemky", {{"Index", 2u}, {"PCKmen", "13"}, {"StavbaJeSoucasti", true}});
  Add(current, "Pozemky", {{"Index", 3u}, {"PCKmen", "14"}});
  TKXDataObject& future = AddLv(identification, "10", 600001, "Listy vlastnictvi BS");
  Add(future, "Pozemky", {{"Index", 1u}, {"PCKmen", "12"}});
  Add(future, "Pozemky", {{"Index", 3u}, {"PCKmen", "14"}, {"FCDelItem", true}});
  Add(future, "Pozemky", {{"Index", 5u}, {"PCKmen", "15"}, {"StavbaIdx", 9u}, {"StavbaJeSoucasti", true}});
  Add(future, "Pozemky", {{"Index", 6u}, {"PCKmen", "16"}, {"StavbaJeSoucasti", true}});
  // Reduces the rows to their parcel indexes and keeps their order, which is part of what is
  // checked.
  auto indexes = [](const std::vector<ParcelOverviewRow>& rows) {
    std::vector<std::uint32_t> found;
    for (const ParcelOverviewRow& row : rows) found.push_back(row.parcel);
    return found;
  };
  EXPECT_EQ(indexes(FcParcelOverviewRows(identification, true)), (std::vector<std::uint32_t>{1, 6, 3}));
  EXPECT_EQ(indexes(FcParcelOverviewRows(identification, false)), (std::vector<std::uint32_t>{1, 2, 3}));

  // Parcel 5 exists only in the future deed, so the second call returns false and adds no row. The
  // row for parcel 1 carries its index along with the composed number 12/3 and deed 10.
  EXPECT_TRUE(AddFcSourceParcel(identification, parcel, 1));
  EXPECT_FALSE(AddFcSourceParcel(identification, parcel, 5)) << "only the current state's parcels";
  const std::vector<TKXDataObject*> rows = titledeed::RecordsOf(parcel.GetList("Puvodni pozemky"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetDword("ParcelaIdx"), 1u);
  EXPECT_EQ(FcParcelText(*rows[0], "ParcelniCislo"), "12/3");
  EXPECT_EQ(FcParcelText(*rows[0], "LV"), "10");
  DeleteFcSourceParcel(parcel, 1);
  EXPECT_EQ(parcel.GetList("Puvodni pozemky")->GetCount(), 0u);
}

// The building is found through the StavbaIdx of the given parcel, here 9. It is marked with
// FCDelItem and not taken out of its list, so every record still pointing to it has to be
// unlinked: other parcels, units and building rights as well as the parcel itself.
TEST_F(FcParcelEditingTest, RemovingTheBuildingEmptiesEveryLinkToItInTheFutureState) {
  TKXDataObject& future = AddLv(identification, "10", 600001, "Listy vlastnictvi BS");
  TKXDataObject& building = Add(future, "Stavby", {{"Index", 9u}});
  TKXDataObject& own = Add(future, "Pozemky", {{"Index", 5u}, {"StavbaIdx", 9u}, {"StavbaJeSoucasti", true}});
  // This parcel also holds the building's caption as text, which must be emptied with the index or
  // it would go on naming a removed building.
  TKXDataObject& other = Add(future, "Pozemky", {{"Index", 6u}, {"StavbaIdx", 9u}, {"Stavba", "č.p. 1"_cp}});
  TKXDataObject& unit = Add(future, "Jednotky", {{"Index", 7u}, {"StavbaIdx", 9u}});
  TKXDataObject& right = Add(future, "Prava stavby", {{"Index", 8u}, {"StavbaIdx", 9u}});
  RemoveFcParcelBuilding(identification, own);
  EXPECT_TRUE(building.GetBool("FCDelItem"));
  EXPECT_FALSE(own.GetBool("StavbaJeSoucasti"));
  for (TKXDataObject* linked : {&own, &other, &unit, &right}) EXPECT_EQ(linked->GetDword("StavbaIdx"), kEmptyDword);
  EXPECT_EQ(FcParcelText(other, "Stavba"), "");
}

}  // namespace
