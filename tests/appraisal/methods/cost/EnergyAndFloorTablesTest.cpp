/*
 * Checks the choice lists for the floors of flats and for the energy items. The floor list is
 * reached through the current catalogue, so the first test installs it, reads it and takes it out
 * again; the energy lists come straight from EnergyChoiceItems, with no installation in the test.
 * Both kinds are looked up by id through TextOf.
 */
#include "appraisal/methods/cost/choices/EnergyAndFloorTables.h"

#include "core/classes/KXBasic.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/methods/cost/catalogues/BuildingTypeCatalogue.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Table = BuildingPriceCatalogue::EnergyTable;

// Gives a std::string so that EXPECT_EQ compares characters and not pointers; an id the list lacks
// reads as "(none)" instead of a null row.
std::string TextOf(std::uint32_t id, const SelItem* table) {
  const SelItem* row = FindSelItem(id, table);
  return row ? row->text : "(none)";
}

TEST(EnergyAndFloorTablesTest, TheInstalledCatalogueNamesTheFloorsOfFlats) {
  InstallBuildingTypeCatalogue();
  const SelItem* floors = CurrentBuildingPriceCatalogue().FlatFloorItems();
  ASSERT_NE(floors, nullptr);
  EXPECT_EQ(floors[0].id, 105u);
  EXPECT_EQ(TextOf(105, floors), "5. PP");
  EXPECT_EQ(TextOf(101, floors), "1. PP");
  EXPECT_EQ(TextOf(9, floors), "9. NP");
  EXPECT_EQ(TextOf(25, floors), "25. NP");
  EXPECT_EQ(TextOf(99, floors), "99. NP");
  EXPECT_EQ(TextOf(100, floors), "(none)");
  // A group heading is a row of its own with the marker id, and its members follow it, so the row
  // after this heading is floor 10. The scan has no end test: the list must hold a heading.
  const SelItem* group = floors;
  while (group->id != kSelItemGroupStart) ++group;
  EXPECT_STREQ(group->text, "10 až 19 patro"_cp);
  EXPECT_EQ(group[1].id, 10u);
  InstallBuildingPriceCatalogue(nullptr);
}

TEST(EnergyAndFloorTablesTest, EveryEnergyItemHasItsTable) {
  struct Case {
    Table table;
    std::uint32_t code;
    const char* text;
  };
  const Case cases[] = {
      {Table::AdditionalHeating, 1, "Krb"},
      {Table::AdditionalHeatingUse, 2, "Vysoká (od 25 do 50%)"_cp},
      {Table::Lighting, 4, "Úsporná LED svítidla"_cp},
      {Table::WallInsulation, 2, "Zateplení od r. 2014"_cp},
      {Table::RoofInsulation, 0, "Původní konstrukce"_cp},
      {Table::FloorInsulation, 1, "Zateplení do r. 2013"_cp},
      {Table::WindowReplacement, 2, "Okna s izolačním trojsklem"_cp},
      {Table::HotWaterSource, 4, "Elektrické tepelné čerpadlo země / voda"_cp},
      {Table::Solar, 2, "Ano, přímé využití produkce fotovoltaiky"_cp},
      {Table::SolarAge, 1, "Instalace v období 2018 - 2021"_cp},
      {Table::HeatRecoveryUse, 1, "Část obytných prostorů"_cp},
      {Table::PhotovoltaicsUse, 3, "Pouze spotřebiče ( systém s baterii)"_cp},
      {Table::Ventilation, 3, "Přirozené větrání"_cp},
  };
  for (const Case& c : cases) EXPECT_EQ(TextOf(c.code, EnergyChoiceItems(c.table)), c.text) << c.text;
  // The ventilation codes have a gap: 3 is in the list, 2 is not.
  EXPECT_EQ(TextOf(2, EnergyChoiceItems(Table::Ventilation)), "(none)");
}

}  // namespace
