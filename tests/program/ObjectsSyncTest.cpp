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

#include <algorithm>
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

// What the rebuild writes from the title deeds into a row of "Ostatni stavby", and into a unit's
// row its building's parcels ("PC"); everything else on the row is the appraiser's.
bool IsFromTheDeeds(TKXDataObject& row, const std::string& item) {
  for (const char* deedItem : {"IsKN", "Index", "StavbaIdx", "DruhOstatniStavby", "Identifikace"})
    if (item == deedItem) return true;
  return item == "PC" && row.GetDword("DruhOstatniStavby") == 3;
}

// Sets every item of the row that is the appraiser's to a value a new row does not start with:
// "NNTH" cleared, the flat's floor and layout texts typed, prices, choices and notes.
void EnterEveryItem(TKXDataObject& row) {
  TKXDataClassObject fresh(dynamic_cast<TKXDataClassObject&>(row).GetDataClass());
  TKXDataClass& rowClass = *fresh.GetDataClass();
  for (std::uint32_t i = 0; i < rowClass.GetCount(); ++i) {
    const DataItem& item = *rowClass.GetItem(i);
    if (IsFromTheDeeds(row, item.name)) continue;
    switch (item.type) {
      case dtBool: row.SetBool(item.name, !fresh.GetBool(item.name)); break;
      case dtDword: row.SetDword(item.name, 40 + i); break;
      case dtDouble: row.SetDouble(item.name, 1000.5 + i); break;
      case dtString: row.SetString(item.name, (std::string("zadano ") + item.name).c_str()); break;
      default: ADD_FAILURE() << item.name << " of a type this test does not enter";
    }
  }
}

// Each item of the row that is the appraiser's, as "name=value".
std::vector<std::string> EnteredItems(TKXDataObject& row) {
  TKXDataClass& rowClass = *dynamic_cast<TKXDataClassObject&>(row).GetDataClass();
  std::vector<std::string> items;
  for (std::uint32_t i = 0; i < rowClass.GetCount(); ++i) {
    const DataItem& item = *rowClass.GetItem(i);
    if (IsFromTheDeeds(row, item.name)) continue;
    std::string value;
    switch (item.type) {
      case dtBool: value = row.GetBool(item.name) ? "yes" : "no"; break;
      case dtDword: value = std::to_string(row.GetDword(item.name)); break;
      case dtDouble: value = std::to_string(row.GetDouble(item.name)); break;
      case dtString: value = row.GetString(item.name).c_str(); break;
      default: break;
    }
    items.push_back(std::string(item.name) + "=" + value);
  }
  return items;
}

// A rebuild after an edit of the deed keeps every item the appraiser entered on a row that stays,
// whatever its type: on the garage's row of the house and on the row of a flat's cellar, which
// is a unit of the flat's building; the row's identification follows the deed.
TEST_F(ObjectsSyncTest, ARebuildKeepsEveryItemTheAppraiserEnteredOnAnOtherStructure) {
  TKXDataObject& root = review_.GetRootData();
  TKXDataObject& lv = Element(*root.GetDataObject("Listy vlastnictvi"), "Listy vlastnictvi", 0);
  for (std::uint32_t index : {31u, 32u}) {
    TKXDataClassObject& unit = Append(lv, "Jednotky");
    unit.SetDword("Index", index);
    unit.SetDword("StavbaIdx", 1);
    unit.SetString("CisloStavby", "7");
    unit.SetString("CisloJednotky", std::to_string(index).c_str());
    unit.SetByte("IsPomocnaIdent", 1);
    unit.SetBool("IsUsed", true);
  }
  // Each case edits the deed where the structure's identification comes from.
  const struct {
    const char* label;
    std::uint16_t propertyType;
    std::uint32_t appraised;
    std::uint32_t structure;
    const char* editedList;
    const char* editedItem;
  } cases[] = {{"the house's garage", 11, 1, 2, "Stavby", "CP"},
               {"the flat's cellar", 21, 31, 32, "Jednotky", "CisloJednotky"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    root.SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    review_.FindMethodData("SG_OBJEKTY", false)->SetDword("IdxStavbaLV", c.appraised);
    SyncObjectsWithLv(&review_, true);
    TKXObject* land = LandObject();
    ASSERT_NE(land, nullptr);
    TKXDataObject& method = land->GetMethod(0)->GetData();
    const auto structureRow = [&]() -> TKXDataObject* {
      for (std::uint16_t i = 0; i < method.GetList("Ostatni stavby")->GetCount(); ++i) {
        TKXDataObject& row = Element(method, "Ostatni stavby", i);
        if (row.GetDword("Index") == c.structure) return &row;
      }
      return nullptr;
    };
    ASSERT_NE(structureRow(), nullptr);
    EnterEveryItem(*structureRow());
    const std::vector<std::string> entered = EnteredItems(*structureRow());
    // The items the deed edits used to take back are among those entered.
    for (const std::string named : {"NNTH=", "Podlazi bytu txt=", "Dispozice bytu txt="})
      ASSERT_TRUE(std::any_of(entered.begin(), entered.end(),
                              [&](const std::string& item) { return item.rfind(named, 0) == 0; }))
          << named << " entered";
    TKXDataObject& edited = Element(lv, c.editedList, 1);
    const AnsiString was = edited.GetString(c.editedItem).c_str();
    edited.SetString(c.editedItem, "99");
    SyncObjectsWithLv(&review_, true);
    TKXDataObject* rebuilt = structureRow();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->GetBool("IsKN"));
    EXPECT_NE(std::string(rebuilt->GetString("Identifikace").c_str()).find("99"), std::string::npos)
        << rebuilt->GetString("Identifikace").c_str();
    EXPECT_EQ(EnteredItems(*rebuilt), entered);
    EXPECT_FALSE(rebuilt->GetBool("NNTH")) << "cleared by the appraiser";
    edited.SetString(c.editedItem, was);
  }
}

TEST_F(ObjectsSyncTest, NothingWithoutADocument) {
  SyncObjectsWithLv(nullptr, true);
  SyncLandObjectsWithLv(static_cast<TKXReview*>(nullptr));
  EXPECT_EQ(LandObject(), nullptr);
}

}  // namespace
