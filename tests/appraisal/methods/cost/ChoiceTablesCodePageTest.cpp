#include "Utf8ReadAsCp1250.h"

#include "core/classes/KXBasic.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/methods/cost/areas/ApartmentUnitChoices.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/catalogues/EngineeringStructures.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "appraisal/methods/cost/choices/EnergyAndFloorTables.h"
#include "appraisal/methods/cost/energy/EnergyTabLayout.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using EnergyTable = BuildingPriceCatalogue::EnergyTable;

void ExpectNoUtf8(const char* name, const SelItem* table) {
  ASSERT_NE(table, nullptr) << name;
  for (const std::string& text : ChoiceTextsReadAsCp1250(table)) ADD_FAILURE() << name << ": " << text;
}

TEST(ChoiceTablesCodePageTest, TheCheckSeesAUtf8LetterButNotACzechText) {
  EXPECT_TRUE(HoldsUtf8ReadAsCp1250("kovová"));
  EXPECT_TRUE(HoldsUtf8ReadAsCp1250("„Soubor“"));
  EXPECT_FALSE(HoldsUtf8ReadAsCp1250("kovová"_cp));
  EXPECT_FALSE(HoldsUtf8ReadAsCp1250("Příliš žluťoučký kůň úpěl ďábelské ódy ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"_cp));
  EXPECT_FALSE(HoldsUtf8ReadAsCp1250("„Soubor“ …"_cp));
}

TEST(ChoiceTablesCodePageTest, TheCostMethodsFixedTablesHoldCodePage1250) {
  const std::pair<const char*, const SelItem*> tables[] = {
      {"placement", PlacementItems()},
      {"roof shape", RoofShapeItems()},
      {"attic", AtticItems()},
      {"share rule", ShareRuleItems()},
      {"construction characteristic", CharacteristicItems()},
      {"flat count", FlatCountItems()},
      {"unit share rule", UnitShareRuleItems()},
      {"unit technical state", UnitTechnicalStateItems()},
      {"supplementary heating", SupplementaryHeatingItems()},
      {"supplementary share", SupplementaryShareItems()},
      {"lift", LiftItems()},
      {"units of measure", MeasureUnitItems(false)},
      {"units of measure of the buildings", MeasureUnitItems(true)},
      {"flat layout", FlatLayoutItems()},
      {"flat floor", FlatFloorChoiceItems()},
      {"heating A", HeatingItems(HeatingList::A)},
      {"heating B", HeatingItems(HeatingList::B)},
      {"heating C", HeatingItems(HeatingList::C)},
      {"heating D", HeatingItems(HeatingList::D)},
      {"heating E", HeatingItems(HeatingList::E)},
      {"apartment floor", ApartmentFloorChoices()},
      {"apartment disposition", ApartmentDispositionChoices()},
      {"apartment heating", ApartmentHeatingChoices()},
      {"apartment share", ApartmentShareChoices()},
      {"apartment state", ApartmentStateChoices()},
      {"apartment orientation", ApartmentOrientationChoices()},
      {"room area types", RoomAreaTypeChoices()},
      {"room area types by law", RoomAreaTypeChoicesLegal()},
      {"unit area types", UnitAreaTypeChoices()},
      {"unit area types by law", UnitAreaTypeChoicesLegal()},
      {"space area types", SpaceAreaTypeChoices()},
      {"residential spaces", ResidentialSpaceChoices()},
      {"certificate category", CertificateCategoryChoices()},
      {"missing certificate", MissingCertificateChoices()},
      {"certificate decree", CertificateDecreeChoices()},
      {"building state", BuildingStateChoices()},
      {"energy tab placement", PlacementChoices()},
      {"energy tab roof shape", RoofShapeChoices()},
      {"residential attic", ResidentialAtticChoices()},
  };
  for (const auto& [name, table] : tables) ExpectNoUtf8(name, table);
  ExpectNoUtf8("price sources", PriceSourceItems(true, true).data());
}

TEST(ChoiceTablesCodePageTest, TheEnergyTablesHoldCodePage1250InBothLengths) {
  for (int table = int(EnergyTable::AdditionalHeating); table <= int(EnergyTable::Ventilation); ++table) {
    const std::string name = "energy table " + std::to_string(table);
    ExpectNoUtf8(name.c_str(), EnergyChoiceItems(EnergyTable(table)));
    for (bool shortLists : {false, true}) {
      if (const SelItem* items = EnergyTabChoiceItems(EnergyTable(table), shortLists)) ExpectNoUtf8(name.c_str(), items);
    }
  }
}

TEST(ChoiceTablesCodePageTest, TheBuildingTypesAndEngineeringStructuresHoldCodePage1250) {
  for (std::int16_t propertyType = 0; propertyType < 256; ++propertyType) {
    const std::vector<SelItem> types = TypStavbySelItems(propertyType);
    ExpectNoUtf8("building types", types.data());
    for (const SelItem& type : types) {
      if (type.id == kSelItemEnd || type.id == kSelItemGroupStart || type.id == kSelItemGroupEnd) continue;
      if (const SelItem* constructions = TypStavbyConstructions(std::int32_t(type.id)))
        ExpectNoUtf8("constructions", constructions);
    }
  }
  const std::vector<SelItem> structures = IngTypSelItems(kIngCodeList);
  ExpectNoUtf8("engineering structures", structures.data());
  for (const SelItem& type : structures) {
    if (type.id == kSelItemEnd) break;
    const std::vector<SelItem> objects = IngObjektSelItems(kIngCodeList, std::int32_t(type.id));
    ExpectNoUtf8("engineering objects", objects.data());
    for (const SelItem& object : objects) {
      if (object.id == kSelItemEnd) break;
      ExpectNoUtf8("engineering constructions",
                   IngKonstrukceSelItems(kIngCodeList, std::int32_t(type.id), std::int32_t(object.id)).data());
    }
  }
}

}  // namespace
