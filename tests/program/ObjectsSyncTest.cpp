#include "program/AllBankReview.h"
#include "program/ClassRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"
#include "appraisal/review/records/ReviewObjectsSync.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ObjectsSyncTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterClasses(); }

  // A family house on one title deed: the house (building 1, appraised), a garage (building
  // 2) on parcel 12 and a garden (parcel 13).
  void SetUp() override {
    TKXDataObject& root = review_.GetRootData();
    root.SetDword("Titulni strana.Metodika", 3);
    root.SetWord("Titulni strana.Typ nemovitosti", 11);
    TKXDataClassObject& lv = Append(*root.GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi");
    lv.SetString("Nazev", "45");
    lv.SetString("KU TXT", "Hrušov"_cp);
    TKXDataClassObject& owner = Append(lv, "Vlastnici");
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 1);
    for (std::uint32_t index : {1u, 2u}) {
      TKXDataClassObject& building = Append(lv, "Stavby");
      building.SetDword("Index", index);
      building.SetDword("TypStavbyCode", 0);
      building.SetString("CP", index == 1 ? AnsiText("7") : AnsiText("8"));
      building.SetBool("IsUsed", true);
    }
    for (std::uint32_t index : {12u, 13u}) {
      TKXDataClassObject& parcel = Append(lv, "Pozemky");
      parcel.SetDword("Index", index);
      parcel.SetString("PCKmen", std::to_string(index).c_str());
      parcel.SetDword("Vymera", index * 10);
      parcel.SetDword("StavbaIdx", index == 12 ? 2 : 0);
      parcel.SetBool("IsUsed", true);
    }
    auto* house = new TKXObject(&review_, review_.GetMethodology()->FindSection("SG_OBJEKTY"));
    review_.Objects(false)->Insert(house);
    house->GetMethod(0)->GetData().SetDword("IdxStavbaLV", 1);
  }

  TKXObject* LandObject() {
    TKXObject* found = nullptr;
    ForEachObject(review_, false, [&](TKXObject& object) {
      if (!found && SectionCodeOf(object) == "SG_POZEMKY") found = &object;
    });
    return found;
  }

  TKXReview review_{BuildAllBankReview()};
};

// The land comparison method of the general methodology is found by its id: the land object is
// made with it and filled with the land records and the garage.
TEST_F(ObjectsSyncTest, MakesTheLandObjectAndFillsItsLandRecordsAndOtherStructures) {
  SyncObjectsWithLv(&review_, true);
  TKXObject* land = LandObject();
  ASSERT_NE(land, nullptr);
  TKXDataObject& method = land->GetMethod(0)->GetData();
  std::vector<std::string> records;
  for (std::uint16_t i = 0; i < method.GetList("Pozemky")->GetCount(); ++i) {
    TKXDataObject& record = Element(method, "Pozemky", i);
    records.push_back(std::string(record.GetString("Parcelni cislo.PC").c_str()) + " " +
                      std::to_string(int(record.GetDouble("Rozloha"))));
  }
  EXPECT_EQ(records, (std::vector<std::string>{"12 120", "13 130"}));
  ASSERT_EQ(method.GetList("Ostatni stavby")->GetCount(), 1u);
  TKXDataObject& garage = Element(method, "Ostatni stavby", 0);
  EXPECT_EQ(garage.GetDword("Index"), 2u);
  EXPECT_STREQ(garage.GetString("PC").c_str(), "12");
  EXPECT_EQ(garage.GetDouble("Rozestavenost"), 100.0);
  SyncObjectsWithLv(&review_, false);
  EXPECT_EQ(LandObject(), land);
  EXPECT_EQ(method.GetList("Pozemky")->GetCount(), 2u);
}

TEST_F(ObjectsSyncTest, NothingWithoutADocument) {
  SyncObjectsWithLv(nullptr, true);
  SyncLandObjectsWithLv(static_cast<TKXReview*>(nullptr));
  EXPECT_EQ(LandObject(), nullptr);
}

}  // namespace
