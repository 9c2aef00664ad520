/*
 * Checks how the protocol export fills its ExtendedData from the valued objects of the appraisal.
 * Each test adds objects to sections, looks up the first method of a section with
 * FindFirstObjectMethod, and then runs FillProtocolExport to see which values arrive. The lookup
 * and the fill are checked side by side, since the building values are expected to come from the
 * method found.
 */
#include "ValuedObjectsFixture.h"

#include "services/xmlexport/protocol/ExportProtocolXml.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"
#include "services/xmlexport/protocol/ProtocolExtendedData.h"

#include <cmath>
#include <memory>

using xmlexporttest::ValuedObjectsExportTest;

namespace {

class ProtocolExtendedDataTest : public ValuedObjectsExportTest {
 protected:
  // The additional values as an export of the protocol fills them.
  TKXDataObject& FilledExtendedData() {
    // A new target replaces the former one, so a reference returned by an earlier call must not be
    // used after the next.
    target = std::make_unique<TKXDataClassObject>(&DC_XML_PROTOKOL);
    // This is an EXPECT because gtest's ASSERT macros need a function that returns void.
    EXPECT_NE(FillProtocolExport(review.get(), &protocol, TKXString("2.0.11"), *target), nullptr);
    return *target->GetDataObject("ExtendedData");
  }

  TKXDataClassObject protocol{&DC_PROTOKOLY_ITEM};
  std::unique_ptr<TKXDataClassObject> target;
};

}  // namespace

TEST_F(ProtocolExtendedDataTest, TheFirstBuildingObjectsFirstMethodGivesTheBuildingValues) {
  AddObject("SG_OSTATNI");
  TKXObject& building = AddObject("SG_OBJEKTY");
  // The second building gets no values, and an object of another section stands in front of the
  // first, so neither the last building nor the first object of the list would give the values
  // expected below.
  AddObject("SG_OBJEKTY");
  Data(building).SetDouble("Opotrebeni.Opotrebeni", 12.5);
  Data(building).SetDword("ZpusobProvedeni", 2);
  Data(building).SetDword("Vytapeni", 4);
  EXPECT_EQ(FindFirstObjectMethod(review.get(), "Objects", "SG_OBJEKTY"), building.GetMethod(0));
  // The code asked for is a prefix of the real one and must not match. An unknown list name gives
  // null as well.
  EXPECT_EQ(FindFirstObjectMethod(review.get(), "Objects", "SG_OBJEKT"), nullptr);
  EXPECT_EQ(FindFirstObjectMethod(review.get(), "Chybi", "SG_OBJEKTY"), nullptr);
  TKXDataObject& ext = FilledExtendedData();
  EXPECT_EQ(ext.GetDouble("Opotrebeni"), 12.5);
  EXPECT_EQ(ext.GetDword("ZpusobProvedeniVystavby"), 2u);
  EXPECT_EQ(ext.GetDword("Vytapeni"), 4u);
}

TEST_F(ProtocolExtendedDataTest, ABuildingObjectWithoutMethodsGivesNoBuildingValues) {
  AddObjectWithoutMethod("SG_OBJEKTY");
  EXPECT_EQ(FindFirstObjectMethod(review.get(), "Objects", "SG_OBJEKTY"), nullptr);
  TKXDataObject& ext = FilledExtendedData();
  EXPECT_TRUE(std::isnan(ext.GetDouble("Opotrebeni")));
  // The largest 32-bit value, 4294967295, marks a number without value, as NaN does for a double.
  EXPECT_EQ(ext.GetDword("Vytapeni"), 4294967295u);
  EXPECT_EQ(ext.GetDword("RelevantnostRozpoctu"), 4294967295u);
}
