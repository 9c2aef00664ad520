/*
 * Checks how the text of a building's part numbers becomes a list of parts. The first test hands
 * text straight to ParseBuildingParts and compares numbers, message and flags. The second stores
 * the text in a building record, lets RebuildBuildingParts work on it and reads back the part rows
 * and the single number in CP.
 */
#include "appraisal/identification/deeds/BuildingParts.h"

#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const AnsiString kFallingRange =
    "Číslo části budovy v rozsahu nalevo musí být menší než číslo části budovy v rozsahu napravo"_cp;

// Numbers read before a fault are kept, but a bad range adds none of its own: "12,a" leaves 12 and
// "1,2-" leaves 1. Of these cases the falling range alone is a warning as well as a failure.
TEST(BuildingPartsTest, NumbersListsAndRangesUpToTheFirstFault) {
  struct ParseCase {
    const char* text;
    std::vector<std::uint32_t> parts;
    AnsiString message;
    bool warning;
    bool failed;
  };
  // An empty token fails with an empty message.
  const ParseCase cases[] = {
      {"123-126", {123, 124, 125, 126}, "", false, false},
      {"10,12-14", {10, 12, 13, 14}, "", false, false},
      {"5-7,9", {5, 6, 7, 9}, "", false, false},
      {"007,8", {7, 8}, "", false, false},
      {"7-7", {7}, "", false, false},
      {"126-123", {}, kFallingRange, true, true},
      {"12,,13", {12}, "", false, true},
      {"12,a", {12}, "Chybně zadané číslo:a"_cp, false, true},
      {"3-x", {}, "Nesprávně zadaný rozsah 3-x"_cp, false, true},
      {"3-4-5", {}, "Nesprávně zadaný rozsah 3-4-5"_cp, false, true},
      {"1,2-", {1}, "Nesprávně zadaný rozsah 2-"_cp, false, true},
      {"1-100000", {}, "Nesprávně zadaný rozsah 1-100000"_cp, false, true},
      {"-5", {}, "", false, true},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const BuildingPartsParse parse = ParseBuildingParts(c.text);
    EXPECT_EQ(parse.parts, c.parts);
    EXPECT_EQ(parse.message, c.message);
    EXPECT_EQ(parse.warning, c.warning);
    EXPECT_EQ(parse.failed, c.failed);
  }
}

std::vector<std::string> PartNames(TKXDataObject& building) {
  std::vector<std::string> names;
  TKXList* parts = building.GetList("CastiBudovy");
  // A missing list counts as one without parts.
  for (std::uint16_t i = 0; parts && i < parts->GetCount(); ++i)
    names.push_back(Element(building, "CastiBudovy", i).GetString("Název"_cp).c_str());
  return names;
}

TEST(BuildingPartsTest, RebuildingSetsThePartsAndTheFirstAsTheNumberOrKeepsTheNumberOnAFault) {
  struct RebuildCase {
    const char* all;
    std::vector<std::string> parts;
    const char* number;
  };
  // A lone "007" makes no part and stays as typed, while "007,8" gives the number 7, its first
  // part. "12,,13" fails too, but its part 12 still replaces the old number.
  for (const RebuildCase& c : {RebuildCase{"5-7,9", {"5", "6", "7", "9"}, "5"}, RebuildCase{"007", {}, "007"},
                               RebuildCase{"007,8", {"7", "8"}, "7"}, RebuildCase{"126-123", {}, "old"},
                               RebuildCase{"3-x", {}, "old"}, RebuildCase{"12,,13", {"12"}, "12"}}) {
    SCOPED_TRACE(c.all);
    TKXDataClassObject building(&DC_LV_STAVBA);
    building.SetString("CP", "old");
    // This earlier part must be gone in each case, even where a fault leaves the list empty.
    Append(building, "CastiBudovy").SetString("Název"_cp, "99");
    building.SetString("CPAll", c.all);
    RebuildBuildingParts(building);
    EXPECT_EQ(PartNames(building), c.parts);
    EXPECT_STREQ(building.GetString("CP").c_str(), c.number);
  }
}

}  // namespace
