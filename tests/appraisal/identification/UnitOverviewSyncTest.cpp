/*
 * Checks how SyncUnitOverviewWithLv brings the two unit overviews into line with the units on the
 * title deeds. The fixture builds a fake document with two deeds and four units; a test may first
 * add old overview rows, then runs the sync and compares the rows, each flattened to one string.
 * Rows are matched to units by "Index", which is how earlier inputs survive and rows of unused
 * units go.
 */
#include "appraisal/identification/sync/UnitOverviewSync.h"

#include "tests/appraisal/identification/ObjectsSyncFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using synctest::DeclareStandIns;
using synctest::FakeDocument;
using synctest::Lv;
using synctest::Number;
using synctest::Rows;

// A row as "Index IdxStavbaLV entrance number Koef".
std::vector<std::string> Overview(TKXDataObject& root, const char* path) {
  // An empty entrance leaves two spaces in a row, as in "3 3  byt v podkroví 0"; the expected
  // texts have to keep them.
  std::vector<std::string> rows;
  for (TKXDataObject* row : Rows(root, path))
    rows.push_back(std::to_string(row->GetDword("Index")) + " " + std::to_string(row->GetDword("IdxStavbaLV")) + " " +
                   row->GetString("Cislo vchodu").c_str() + " " + row->GetString("Cislo jednotky").c_str() + " " +
                   Number(row->GetDouble("Koef")));
  return rows;
}

TKXDataClassObject& AddNumberedUnit(TKXDataObject& lv, std::uint32_t index, const char* building, const char* number,
                                     bool used = true) {
  return lvtest::Add(lv, "Jednotky",
                     {{"Index", index}, {"CisloStavby", building}, {"CisloJednotky", number}, {"IsUsed", used}});
}

void AddOverviewRow(TKXDataObject& root, const char* path, std::uint32_t index, const char* entrance, double koef) {
  TKXDataClassObject& row = Append(root, path);
  row.SetDword("Index", index);
  row.SetString("Cislo vchodu", entrance);
  row.SetDouble("Koef", koef);
}

class UnitOverviewSyncTest : public testing::Test {
 protected:
  // Runs once, before the first fixture object and its document_ are constructed.
  static void SetUpTestSuite() { DeclareStandIns(); }

  // An apartment building on two deeds: units 1 and 2 of the cadastre on the first, unit 3
  // entered by hand ("PomocnaIdent") and unit 4 no longer used on the second.
  void SetUp() override {
    document_.SetTitle(3, 71);
    TKXDataObject& identification = document_.Identification();
    identification.SetByte("LV mode", 1);
    TKXDataClassObject& first = Lv(identification, "45", 7);
    AddNumberedUnit(first, 1, "1234", "5").SetByte("IsPomocnaIdent", 1);
    AddNumberedUnit(first, 2, "1234", "6").SetByte("IsPomocnaIdent", 1);
    TKXDataClassObject& second = Lv(identification, "46", 8);
    // With no building and no number of its own, this unit appears in the overviews under its
    // "PomocnaIdent" text.
    TKXDataClassObject& manual = AddNumberedUnit(second, 3, "", "");
    manual.SetByte("IsPomocnaIdent", 0);
    manual.SetString("PomocnaIdent", "byt v podkroví"_cp);
    AddNumberedUnit(second, 4, "1234", "8", false).SetByte("IsPomocnaIdent", 1);
  }

  TKXDataObject& Root() { return document_.Root(); }

  FakeDocument document_;
};

TEST_F(UnitOverviewSyncTest, RowsFollowTheUsedUnitsAndKeepTheEarlierInputs) {
  // In the first overview row 2 keeps its coefficient 1.5, but its entrance "X" gives way to the
  // building number "1234". Row 4 disappears with its unused unit. In the second overview the
  // entrance "B" and 3.5 are both kept, and the building goes into the unit number, as in
  // "1234/5". Inputs do not cross over: unit 2 has 1.5 in one list and 0 in the other.
  AddOverviewRow(Root(), "Prehled jednotek.Jednotky KN", 2, "X", 1.5);
  AddOverviewRow(Root(), "Prehled jednotek.Jednotky KN", 4, "X", 2.5);
  AddOverviewRow(Root(), "Prehled jednotek BS.Jednotky KN", 3, "B", 3.5);
  SyncUnitOverviewWithLv(&document_);
  EXPECT_EQ(Overview(Root(), "Prehled jednotek.Jednotky KN"),
            (std::vector<std::string>{"1 1 1234 5 0", "2 2 1234 6 1.5", "3 3  byt v podkroví 0"_cp}));
  EXPECT_EQ(Overview(Root(), "Prehled jednotek BS.Jednotky KN"),
            (std::vector<std::string>{"1 1  1234/5 0", "2 2  1234/6 0", "3 3 B byt v podkroví 3.5"_cp}));
}

TEST_F(UnitOverviewSyncTest, OnlyApartmentAndMixedUseBuildingsHaveOverviews) {
  for (const std::uint16_t type : {std::uint16_t(11), std::uint16_t(21), std::uint16_t(121)}) {
    SCOPED_TRACE(type);
    document_.SetTitle(3, type);
    // No unit has index 9, so a sync that ran would drop this row and add three. One row left
    // means the list was not touched.
    AddOverviewRow(Root(), "Prehled jednotek.Jednotky KN", 9, "X", 1);
    SyncUnitOverviewWithLv(&document_);
    EXPECT_EQ(Overview(Root(), "Prehled jednotek.Jednotky KN").size(), 1u);
    // Emptied for the next type, whose count must again start from one added row.
    Root().GetList("Prehled jednotek.Jednotky KN")->Clear(true);
  }
  document_.SetTitle(3, 91);
  SyncUnitOverviewWithLv(&document_);
  // Three rows for the three used units, taken from both deeds.
  EXPECT_EQ(Overview(Root(), "Prehled jednotek.Jednotky KN").size(), 3u);
  // A null document must be tolerated; the test passes if the call returns.
  SyncUnitOverviewWithLv(nullptr);
}

}  // namespace
