/*
 * Checks the tables that translate data of old appraisal files into today's classes, methods,
 * variants and sections. A methodology code leads to a row with a number, a review hook and four
 * maps, and the maps are plain arrays closed by a row whose first name is null. The tests go from
 * the row lookup to the sharing of maps between banks, then into the class and field maps, and end
 * with the name lookups. Several bank codes point to the same set of maps, so an edit to one set
 * reaches each bank that shares it.
 */
#include "banks/legacy/HbGroupHook.h"
#include "banks/legacy/LegacyHooks.h"
#include "banks/legacy/LegacyMethodologyTable.h"
#include "core/data/KXDataClass.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The closing row is not counted, and a null map counts as zero rows.
std::size_t CountClassMapRows(const LegacyClassMapRow* map) {
  std::size_t count = 0;
  while (map && map[count].oldClass) ++count;
  return count;
}

std::size_t CountLegacyPairs(const LegacyNamePair* map) {
  std::size_t count = 0;
  while (map && map[count].oldName) ++count;
  return count;
}

// Throws when the code is unknown, so the test fails with the code in its message and callers can
// use the reference without a null check.
const LegacyMethodologyRow& LegacyRow(const char* code) {
  const LegacyMethodologyRow* row = FindLegacyMethodology(code);
  if (!row) throw std::runtime_error(std::string("no row ") + code);
  return *row;
}

// A lookup without a match returns null, from which no std::string may be built. The text "(none)"
// lets the case table list such misses beside the real names.
std::string MappedLegacyName(const LegacyNamePair* map, const char* oldName) {
  const char* mapped = MapLegacyName(map, oldName);
  return mapped ? mapped : "(none)";
}

}  // namespace

// The decree codes are found only as the old files wrote them; the three banks without
// conversion carry 9999 and nothing else; the end row is never matched.
TEST(LegacyMethodologyTableTest, RowsAreFoundByTheirExactCode) {
  // Rows are counted up to the null code, so 42 rows take indexes 0 to 41 and the same counter
  // then addresses the end row.
  std::size_t rows = 0;
  while (LegacyMethodologyTable()[rows].code) ++rows;
  EXPECT_EQ(rows, 42u);
  const LegacyMethodologyRow& end = LegacyMethodologyTable()[rows];
  EXPECT_EQ(end.number, 9999);
  EXPECT_EQ(end.classMap, nullptr);

  for (const char* code : {"REV_VYHLASKA003", "REV_VYHLASKA053", "REV_VYHLASKA76", "REV_OBECNA_METODIKA_AC"}) {
    const LegacyMethodologyRow& row = LegacyRow(code);
    EXPECT_EQ(row.number, 11) << code;
    EXPECT_EQ(row.hook, &GeneralReviewHook) << code;
    EXPECT_STREQ(row.displayName, "Taxaro AC") << code;
  }
  // Near misses of codes that do exist: 003 is found but 3 is not, 76 is found but 076 is not.
  // Lower case and a trailing space must fail as well, so the lookup may not trim or normalise its
  // argument.
  for (const char* code : {"REV_VYHLASKA3", "REV_VYHLASKA53", "REV_VYHLASKA076", "rev_kb", "REV_KB ", ""})
    EXPECT_EQ(FindLegacyMethodology(code), nullptr) << code;

  const std::map<std::string, const char*> withoutConversion = {
      {"REV_KB", "Komerční banka"_cp}, {"REV_ZB", "Živnostenská banka"_cp}, {"REV_OM", "Obecná metodika"_cp}};
  // These rows can be found and have a display name, but the hook and all four maps are null. Code
  // that takes a row from the lookup has to allow for that before it walks a map.
  for (const auto& [code, name] : withoutConversion) {
    const LegacyMethodologyRow& row = LegacyRow(code.c_str());
    EXPECT_EQ(row.number, kNoLegacyConversion) << code;
    EXPECT_STREQ(row.displayName, name) << code;
    EXPECT_EQ(row.hook, nullptr) << code;
    EXPECT_EQ(row.classMap, nullptr) << code;
    EXPECT_EQ(row.methodMap, nullptr) << code;
    EXPECT_EQ(row.variantMap, nullptr) << code;
    EXPECT_EQ(row.sectionMap, nullptr) << code;
  }
}

TEST(LegacyMethodologyTableTest, EachBankRowNamesItsNumberHookAndSet) {
  // sameSetAs is the code of another row whose four maps this row must share, and null skips that
  // check. REV_CSOB, for example, has its own number 23 but uses the maps of REV_HYPOTECNI_BANKA,
  // which has 21.
  struct Expected {
    const char* code;
    std::int16_t number;
    ReviewHook hook;
    const char* sameSetAs;
  };
  const Expected kRows[] = {
      {"REV_SPORITELNA", 11, SporitelnaReviewHook, nullptr},
      {"REV_HYPOTECNI_BANKA", 21, HbGroupReviewHook, nullptr},
      {"REV_CSOB", 23, HbGroupReviewHook, "REV_HYPOTECNI_BANKA"},
      {"REV_CMSS", 25, HbGroupReviewHook, "REV_HYPOTECNI_BANKA"},
      {"REV_CSOB_HYPO", 22, HbGroupReviewHook, "REV_HYPOTECNI_BANKA"},
      {"REV_ZEVID", 61, ZEvidReviewHook, nullptr},
      {"REV_BRANDHOF", 41, BrandhofReviewHook, nullptr},
      {"REV_CKOM", 81, CkomReviewHook, nullptr},
      {"REV_RAIFFEISEN", 31, RaiffeisenReviewHook, nullptr},
      {"REV_BAWAG", 51, BawagReviewHook, nullptr},
      {"REV_OBECNA_METODIKA", 11, GeneralReviewHook, nullptr},
      {"REV_VYHLASKA337", 11, GeneralReviewHook, "REV_OBECNA_METODIKA"},
  };
  for (const Expected& expected : kRows) {
    const LegacyMethodologyRow& row = LegacyRow(expected.code);
    EXPECT_EQ(row.number, expected.number) << expected.code;
    EXPECT_EQ(row.hook, expected.hook) << expected.code;
    ASSERT_NE(row.classMap, nullptr) << expected.code;
    EXPECT_NE(row.methodMap, nullptr) << expected.code;
    EXPECT_NE(row.variantMap, nullptr) << expected.code;
    EXPECT_NE(row.sectionMap, nullptr) << expected.code;
    // Ties the group test to the hook: it must be true for the four rows with HbGroupReviewHook
    // and false for the other eight.
    EXPECT_EQ(IsHbGroupRow(row), expected.hook == &HbGroupReviewHook) << expected.code;
    if (expected.sameSetAs) {
      const LegacyMethodologyRow& first = LegacyRow(expected.sameSetAs);
      // Pointers are compared, not contents, so a separate copy of the map with equal rows would
      // fail.
      EXPECT_EQ(row.classMap, first.classMap) << expected.code;
      EXPECT_EQ(row.methodMap, first.methodMap) << expected.code;
      EXPECT_EQ(row.variantMap, first.variantMap) << expected.code;
      EXPECT_EQ(row.sectionMap, first.sectionMap) << expected.code;
    }
  }
  EXPECT_STREQ(LegacyRow("REV_CSOB_HYPO").displayName, "ČSOB"_cp);
  EXPECT_STREQ(LegacyRow("REV_CKOM").displayName, "Česká komora odhadců majetku"_cp);
}

// 196 class-map rows over the eight sets, each row's first field-map row a renaming or a drop
// of an old label, and every new item of a field map an item of the row's target class of the
// type the row gives it.
TEST(LegacyMethodologyTableTest, ClassMapsHoldTheirRowsWithTheTargetsTypes) {
  // One code stands for each set. The counts add up as 22 + 28 + 21 + 21 + 21 + 22 + 20 + 41 =
  // 196, so adding or removing a row means changing both its set's count and the total.
  const std::vector<std::pair<const char*, std::size_t>> kSets = {
      {"REV_SPORITELNA", 22}, {"REV_HYPOTECNI_BANKA", 28}, {"REV_ZEVID", 21}, {"REV_BRANDHOF", 21},
      {"REV_CKOM", 21},       {"REV_RAIFFEISEN", 22},      {"REV_BAWAG", 20}, {"REV_OBECNA_METODIKA", 41}};
  std::size_t total = 0;
  for (const auto& [code, rows] : kSets) {
    const LegacyClassMapRow* map = LegacyRow(code).classMap;
    EXPECT_EQ(CountClassMapRows(map), rows) << code;
    total += CountClassMapRows(map);
    for (const LegacyClassMapRow* row = map; row->oldClass; ++row) {
      // These are assertions rather than expectations because the field loop below reads through
      // the target, and an undeclared class has no name to report.
      ASSERT_NE(row->target, nullptr) << code << " " << row->oldClass;
      ASSERT_NE(row->target->GetName(), nullptr) << code << " " << row->oldClass << ": target not declared";
      for (const LegacyFieldMapRow* field = row->fields; field && field->oldLabel; ++field) {
        // A field row without a new item names nothing in the target class, so there is no type to
        // compare. Such rows are legal and are passed over.
        if (!field->newItem || !*field->newItem) continue;
        const DataItem* item = row->target->GetItem(field->newItem);
        ASSERT_NE(item, nullptr) << code << " " << row->oldClass << " " << field->newItem;
        EXPECT_EQ(item->type, field->type) << code << " " << row->oldClass << " " << field->newItem;
      }
    }
  }
  EXPECT_EQ(total, 196u);

  // The fixed indexes count from zero and pin the order of the rows, not just their number. A row
  // inserted before index 16 shifts these checks even if the total is corrected.
  const LegacyClassMapRow* sp = LegacyRow("REV_SPORITELNA").classMap;
  EXPECT_STREQ(sp[6].oldClass, "DC_REVIEW_DATA");
  EXPECT_STREQ(sp[6].subObject, "Titulni strana");
  EXPECT_STREQ(sp[16].oldClass, "DC_BUDOVA_A_HALA");
  EXPECT_STREQ(sp[16].target->GetName(), "DC VECNA THU");
}

// The old sub-record of a building's additional data goes into the object being filled, in
// every set but the general one.
TEST(LegacyMethodologyTableTest, AdditionalDataOfBuildingsGoesIntoTheBuildingsObject) {
  for (const char* code : {"REV_SPORITELNA", "REV_HYPOTECNI_BANKA", "REV_ZEVID", "REV_BRANDHOF", "REV_CKOM",
                           "REV_RAIFFEISEN", "REV_BAWAG", "REV_OBECNA_METODIKA"}) {
    const bool general = std::string(code) == "REV_OBECNA_METODIKA";
    // The old label differs by set: the REV_HYPOTECNI_BANKA set uses AdditionalHB and the others
    // AdditionalHS. For the general set the label is looked up only to show that it is absent.
    const char* label = std::string(code) == "REV_HYPOTECNI_BANKA" ? "AdditionalHB" : "AdditionalHS";
    for (const LegacyClassMapRow* row = LegacyRow(code).classMap; row->oldClass; ++row) {
      const std::string oldClass = row->oldClass;
      if (oldClass != "DC_BUDOVA_A_HALA" && oldClass != "DC VECNA THU") continue;
      // Stays null when no field row has the label, which is the expected result for the general
      // set and a failure for the others. The loop does not stop at a match, so the last matching
      // row would be the one checked.
      const LegacyFieldMapRow* found = nullptr;
      for (const LegacyFieldMapRow* field = row->fields; field && field->oldLabel; ++field)
        if (std::string(field->oldLabel) == label) found = field;
      if (general) {
        EXPECT_EQ(found, nullptr) << code << " " << oldClass;
        continue;
      }
      ASSERT_NE(found, nullptr) << code << " " << oldClass;
      EXPECT_STREQ(found->newItem, "");
      EXPECT_EQ(found->type, 22);
    }
  }
}

TEST(LegacyMethodologyTableTest, NameMapsGiveTheFirstEqualRowsName) {
  const LegacyMethodologyRow& general = LegacyRow("REV_VYHLASKA178");
  const LegacyMethodologyRow& hb = LegacyRow("REV_CSOB");
  // Each case is looked up once in one map. Case matters, as HBPorov is found and HBPOROV is not,
  // and so do leading zeros, as Pozemky003 is found and Pozemky3 is not.
  const struct {
    const LegacyNamePair* map;
    const char* oldName;
    std::string newName;
  } kCases[] = {
      {general.sectionMap, "Rybniky337", "(none)"},
      {general.sectionMap, "Rybniky178", "ObjektyAll"},
      {general.sectionMap, "Břemena178"_cp, "PorovnaniAll"},
      {general.sectionMap, "Vyhl523PS", "ObjektyAll"},
      {general.sectionMap, "Pozemky003", "PozemkyAll"},
      {general.sectionMap, "Pozemky3", "(none)"},
      {general.sectionMap, "Porosty345", "ObjektyAll"},
      {general.sectionMap, "ObecnaMetodikaRybniky", "PozemkyAll"},
      {general.sectionMap, "ObecnaMetodikaACBřemena"_cp, "PorovnaniAll"},
      {general.methodMap, "ObecnaMetodikaBr", "VecnaHodnotaOstatni"},
      {general.methodMap, "ObecnaMetodikaPozVolna", "VecnaHodnotaOstatni"},
      {general.methodMap, "ObecnaMetodikaACPozVolna", "PozemkyAll"},
      {general.variantMap, "VYNOSOVA_HODNOTA_VAR1", "VYNOSOVA_HODNOTA_VAR0"},
      {general.variantMap, "Výnosová metoda 2"_cp, "VYNOSOVA_HODNOTA_VAR1"},
      {hb.methodMap, "HBPorov", "PorovnavaciTrh"},
      {hb.methodMap, "HBPOROV", "(none)"},
      {hb.sectionMap, "HBPorovnání"_cp, "PorovnaniAll"},
      {LegacyRow("REV_BAWAG").variantMap, "Vecna BAWAG", "Vecna THU"},
      {LegacyRow("REV_RAIFFEISEN").variantMap, "VYNOSOVA_HODNOTA_VAR_RB", "VYNOSOVA_HODNOTA_VAR0"},
      {LegacyRow("REV_SPORITELNA").variantMap, "VYNOSOVA_HODNOTA_VAR_HS06", "VYNOSOVA_HODNOTA_VAR_BD"},
      {LegacyRow("REV_ZEVID").variantMap, "Studna", "(none)"},
      {LegacyRow("REV_CKOM").methodMap, "Výnosová hodnota"_cp, "VynosTrh"},
  };
  // A name must be mapped only once. In the general variant map "Výnosová metoda 2" gives
  // VYNOSOVA_HODNOTA_VAR1, which is itself an old name there and would turn into
  // VYNOSOVA_HODNOTA_VAR0 on a second pass.
  for (const auto& c : kCases) EXPECT_EQ(MappedLegacyName(c.map, c.oldName), c.newName) << c.oldName;
  EXPECT_EQ(CountLegacyPairs(general.sectionMap), 240u);
  // Rows without conversion have null maps, so a lookup in one has to end as "not found".
  EXPECT_EQ(MapLegacyName(nullptr, "ObjektyHB"), nullptr);
}
