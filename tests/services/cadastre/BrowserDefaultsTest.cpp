/*
 * Checks how the cadastre browser's form is prefilled from an appraisal's title deeds and how a
 * single parcel row is verified by a search. The fill tests build deeds and parcels in the
 * identification, call FillBrowserData and read the numbers and the parcel sheet from the form's
 * data. The verification test replaces the search and the selection window with fakes, so it
 * decides which hits come back and which one the user picks.
 */
#include "services/cadastre/viewer/BrowserDefaults.h"

#include "services/cadastre/viewer/BrowserDataClasses.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class BrowserDefaultsTest : public ::testing::Test {
 protected:
  BrowserDefaultsTest() {
    RegisterBrowserDataClasses();
    // Made here and not as a plain member, because members are built before the constructor's body
    // and the data classes must be registered first.
    data = std::make_unique<TKXDataClassObject>(&DC_BROWSER_DATA);
    // Mode 0 takes only the first deed into the form; the first test switches to 1 to bring in the
    // second deed as well.
    identification.SetByte("LV mode", 0);
    identification.SetString("KU TXT", "Jirny");
    identification.SetDword("KU code", 658201);
  }
  std::vector<std::string> SheetLabels() {
    std::vector<std::string> labels;
    for (TKXDataObject* row : titledeed::RecordsOf(data->GetList("Parcely"))) labels.push_back(row->GetString("PC").c_str());
    return labels;
  }

  std::unique_ptr<TKXDataClassObject> data;
  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
};

TEST_F(BrowserDefaultsTest, TheFormStartsFromTheIdentificationsDeedsAndVerifiedParcels) {
  TKXDataObject& first = lvtest::AddLv(identification, "LV 1234", 658201);
  // The parcels differ in two marks. IdLV makes one verified and puts it on the sheet; StavbaIdx
  // makes it a candidate for the form's parcel number. So 10 and 11/2 reach the sheet, while 13/4
  // gives the number without being verified.
  lvtest::Add(first, "Pozemky", {{"PCKmen", "10"}, {"IdLV", "L1"}, {"Id", "P10"}});
  lvtest::Add(first, "Pozemky", {{"PCKmen", "11"}, {"PCPoddeleni", "2"}, {"StavbaIdx", 7u}, {"IdLV", "L1"}});
  lvtest::Add(first, "Pozemky", {{"PCKmen", "12"}});
  lvtest::Add(first, "Pozemky", {{"PCKmen", "13"}, {"PCPoddeleni", "4"}, {"StavbaIdx", 8u}});
  TKXDataObject& second = lvtest::AddLv(identification, "LV 99", 658201);
  lvtest::Add(second, "Pozemky", {{"PCKmen", "50"}, {"IdLV", "L2"}, {"StavbaIdx", 9u}});

  FillBrowserData(*data, 658201, &identification);

  EXPECT_EQ(data->GetDword("KU"), 658201u);
  EXPECT_EQ(data->GetDword("LV"), 1234u);
  EXPECT_EQ(data->GetDword("PCKmen"), 13u) << "the last parcel carrying a building of the first deed only";
  EXPECT_EQ(data->GetDword("PCPoddeleni"), 4u);
  EXPECT_EQ(SheetLabels(), (std::vector<std::string>{"10", "11/2"})) << "verified parcels only";
  TKXDataObject* row = titledeed::RecordAt(data->GetList("Parcely"), 0);
  EXPECT_TRUE(row->GetBool("Nacist"));
  EXPECT_EQ(std::string(row->GetString("IdKN").c_str()), "P10");
  EXPECT_EQ(std::string(row->GetString("KU txt").c_str()), "Jirny");

  identification.SetByte("LV mode", 1);
  // The second fill replaces the rows of the first; appending would list 10 and 11/2 twice.
  FillBrowserData(*data, 658201, &identification);
  EXPECT_EQ(data->GetDword("PCKmen"), 50u);
  EXPECT_EQ(SheetLabels(), (std::vector<std::string>{"10", "11/2", "50"}));
}

TEST_F(BrowserDefaultsTest, ADeedNameWithoutANumberOrNoParcelsLeaveTheNumbersEmpty) {
  // The text between the prefix and the digits keeps 1234 from being read as the deed number. The
  // deed has no parcels either, so the parcel fields get the empty value and not 0.
  lvtest::AddLv(identification, "LV č. 1234"_cp, 658201);
  FillBrowserData(*data, 0, &identification);
  EXPECT_EQ(data->GetDword("LV"), kEmptyDword);
  EXPECT_EQ(data->GetDword("PCKmen"), kEmptyDword);
  EXPECT_EQ(data->GetDword("PCPoddeleni"), kEmptyDword);
}

TEST_F(BrowserDefaultsTest, ATickedRowKeepsTheChosenHitOrIsUntickedWithTheReason) {
  cadastretest::FakeWindow window;
  MessageSink boxes;
  std::vector<ISKNParcelaDef> hits(2);
  hits[0].idParcely = "A";
  hits[1].idParcely = "B";
  std::vector<std::string> asked;
  // The hits are taken by reference, so clearing them later changes the answer of the same search.
  // The message is filled in even on success, but must be shown only when the search returns
  // false.
  const TMapParcelSearch search = [&](const AnsiString& area, const AnsiString& stem, const AnsiString& subdivision,
                                      std::vector<ISKNParcelaDef>& records, AnsiString& message) {
    asked.push_back(std::string(area) + " " + std::string(stem) + "/" + std::string(subdivision));
    records = hits;
    message = "Parcela neexistuje.";
    return !hits.empty();
  };
  // The prefix is dropped and the number split at the slash: "St. 12/3" is asked as stem 12 and
  // subdivision 3.
  TKXDataObject& row = lvtest::Add(*data, "Parcely", {{"Nacist", true}, {"PC", "St. 12/3"}, {"KU code", 658201u}});

  // Choices count from 0, so 1 picks hit B. Only one is queued, which leaves the second call
  // without a choice.
  window.choices.push_back(1);
  VerifySheetParcel(row, search);
  EXPECT_EQ(std::string(row.GetString("IdKN").c_str()), "B");
  EXPECT_TRUE(row.GetBool("Nacist"));

  VerifySheetParcel(row, search);  // the user drops the choice
  hits.clear();
  VerifySheetParcel(row, search);
  EXPECT_FALSE(row.GetBool("Nacist"));
  // Each of the three calls searches anew, even after the row has been given an id.
  EXPECT_EQ(asked, (std::vector<std::string>(3, "658201 12/3")));
  // One box for the dropped choice and one for the failed search; the successful choice shows
  // none.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "Nebyla vybrána žádná parcela - výběr zrušen uživatelem."_cp);
  EXPECT_EQ(boxes.Shown()[1].text, "Parcela neexistuje.");
  EXPECT_EQ(window.calls.front(), "begin 1");
  EXPECT_EQ(window.calls.back(), "end");
}

}  // namespace
