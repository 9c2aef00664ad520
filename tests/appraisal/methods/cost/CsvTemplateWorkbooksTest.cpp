/*
 * Opens the template workbooks that the import functions name for various property types and
 * checks that each exists in the program data folder and starts with the expected signature.
 */
#include "appraisal/methods/cost/import/CsvTemplateWorkbooks.h"

#include "platform/rtl/files/NativePath.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Every workbook a wizard may open is delivered, as an Excel 97 file (a compound document).
TEST(CsvTemplateWorkbooksTest, EveryWorkbookTheWizardsOpenIsDelivered) {
  const std::string folder = std::string(TAXARO_FIXTURES_DIR) + "/../../data/program/";
  for (const char* name :
       {RoomsTemplateWorkbook(11), RoomsTemplateWorkbook(21), RoomsTemplateWorkbook(171), FloorsTemplateWorkbook(11),
        FloorsTemplateWorkbook(121), RoomsLegendWorkbook(), UnitListTemplateWorkbook(),
        ApartmentUnitsTemplateWorkbook()}) {
    std::ifstream file(NativePath(folder + name), std::ios::binary);
    ASSERT_TRUE(file) << name;
    // Zeroed first, so a file shorter than four bytes fails the comparison instead of leaving
    // stray memory in it.
    char signature[4] = {};
    file.read(signature, 4);
    EXPECT_EQ(std::string(signature, 4), "\xD0\xCF\x11\xE0") << name;
  }
}

}  // namespace
