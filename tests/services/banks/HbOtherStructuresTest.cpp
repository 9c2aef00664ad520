/*
 * Checks how a land's other structures become entries of the mortgage XML. The fixture builds a
 * title deed with one building tied to two parcels, and each test adds rows to the land that
 * either stand alone or point to a building by its index. AddHbOtherStructure turns a row into an
 * export entry, which is read directly or through the exported fragment and its warnings.
 */
#include "HbExportXmlFixture.h"

#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbOtherStructures.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

namespace {

// The land's other structures with the title deed's building 40 on parcels 5 and 6 and its
// unit 61.
class HbOtherStructures : public hbxmltest::HbExportXmlTest {
 protected:
  void SetUp() override {
    HbExportXmlTest::SetUp();
    land = &AddLand(500.0);
    deed = &AddDeed(1);
    building = &AddItem(*deed, "Stavby", 40);
    building->SetByte("IsPomocnaIdent", 1);
    building->SetString("CP", "512");
    building->SetDword("TypStavbyCode", 0);
    building->SetBool("IsUsed", true);
    // Links building 40 to each parcel through a Vazby row. Idx is set apart from the key, 15 for
    // parcel 5 and 16 for parcel 6, so that a test can tell which of the two the XML refers to.
    for (std::uint32_t parcel : {5u, 6u}) {
      TKXDataClassObject& item = AddItem(*deed, "Pozemky", parcel);
      item.SetDword("Idx", 10 + parcel);
      item.SetBool("IsUsed", true);
      TKXDataClassObject& link = banktest::AppendRecord(TitleDeeds(), "Vazby");
      link.SetDword("IdxStavba", 40);
      link.SetDword("IdxParcela", parcel);
    }
  }

  // The index is the key of a building on the title deed. The tests give it with kind 1 and leave
  // it at 0 for kinds 0 and 2.
  TKXDataClassObject& Row(std::uint32_t kind, std::uint32_t type, const char* description, std::uint32_t index = 0) {
    TKXDataClassObject& row = banktest::AppendRecord(*land, "Ostatni stavby");
    row.SetDword("DruhOstatniStavby", kind);
    row.SetDword("Typ stavby", type);
    row.SetString("Popis", description);
    row.SetDword("Index", index);
    return row;
  }

  // Adds an entry for each row of the land and then exports them. The target list is not cleared
  // here, so call it once per test.
  std::string Exported() {
    TKXList& structures = *exportRecord.GetList("OstatniStavby");
    ForEachRow(land->GetList("Ostatni stavby"),
               [&](TKXDataObject& row) { AddHbOtherStructure(*review, TitleDeeds(), structures, row); });
    return ExportFragment(HbOtherStructuresXsd(), exportRecord);
  }

  TKXDataClassObject* land = nullptr;
  TKXDataClassObject exportRecord{&DC_XMLHBExport};
  TKXDataClassObject* deed = nullptr;
  TKXDataClassObject* building = nullptr;
};

// The text is the stored type plus one in two digits: 0 gives "01" and 9 gives "10". The first
// value past the table, 10, gives an empty text. The buffer holds just two digits and the
// terminator.
TEST_F(HbOtherStructures, TheTypeCodesRunFromOneToTen) {
  for (std::uint32_t type = 0; type <= 9; ++type) {
    char expected[3];
    std::snprintf(expected, sizeof expected, "%02u", type + 1);
    EXPECT_EQ(CodeText(std::int32_t(type), kHbOtherStructureTypeCodes), expected);
  }
  EXPECT_EQ(CodeText(10, kHbOtherStructureTypeCodes), "");
}

// Neither row has an index, so what is exported comes from the row itself: type 4 becomes code
// "05" and type 0 becomes "01".
TEST_F(HbOtherStructures, StructuresOutsideTheCadastreCarryTypeAndDescription) {
  Row(0, 4, "kůlna"_cp);
  Row(2, 0, "sklep"_cp);
  TKXList& structures = *exportRecord.GetList("OstatniStavby");
  ForEachRow(land->GetList("Ostatni stavby"),
             [&](TKXDataObject& row) { AddHbOtherStructure(*review, TitleDeeds(), structures, row); });
  ASSERT_EQ(structures.GetCount(), 2);
  auto* shed = static_cast<TKXDataObject*>(structures.GetItem(0)->GetInternalData());
  EXPECT_EQ(shed->GetBookCode("Typ"), "05");
  EXPECT_EQ(shed->GetString("Popis"), "kůlna"_cp);
  EXPECT_EQ(shed->GetString("Ocenovano"), "A");
  auto* cellar = static_cast<TKXDataObject*>(structures.GetItem(1)->GetInternalData());
  EXPECT_EQ(cellar->GetDword("DruhOstatniStavby"), 2u);
  EXPECT_EQ(cellar->GetBookCode("Typ"), "01");
}

TEST_F(HbOtherStructures, ACadastreBuildingListsItsParcels) {
  Row(1, 2, "garáž"_cp, 40);
  const std::string xml = Exported();
  // The search is limited to the building's entry, so that a match elsewhere in the XML cannot
  // satisfy the checks. The references must show 15 and 16, the Idx values, not the keys 5 and 6.
  const std::string entry = hbxmltest::Between(xml, "<od:StavbaKN", "</od:StavbaKN>");
  EXPECT_NE(entry.find("IdLVRef=\"1\""), std::string::npos) << xml;
  EXPECT_NE(entry.find("<od:KatUdaje>"), std::string::npos) << xml;
  EXPECT_NE(entry.find("<od:Cislo>512</od:Cislo>"), std::string::npos) << xml;
  EXPECT_NE(entry.find("<od:Pozemek IdParRef=\"15\""), std::string::npos) << xml;
  EXPECT_NE(entry.find("<od:Pozemek IdParRef=\"16\""), std::string::npos) << xml;
}

// A building missing from the title deeds leaves the required parcel list empty, which the
// export reports under the list's label.
TEST_F(HbOtherStructures, ABuildingMissingFromTheDeedsIsReported) {
  // No building has key 99, so no links to parcels are found. The returned XML is ignored because
  // the check concerns the warning.
  Row(1, 2, "garáž"_cp, 99);
  Exported();
  EXPECT_NE(exporter.GetWarnings().find("Ostatní stavbaKN"_cp), std::string::npos) << exporter.GetWarnings();
}

}  // namespace
