/*
 * Checks the static tables that say how appraisals of each old methodology are converted: a row
 * found by its code leads to a hook and to maps of classes, methods, variants and sections, and a
 * class-map row leads in turn to a target class and its field map. The tests walk these arrays up
 * to their end rows, count them against expected figures, compare the new items with the target
 * classes, and run single names and labels through the lookup functions. The helpers at the top
 * keep a missing row or name from being used as a null pointer.
 */
#include "services/banks/legacy/HbGroupHook.h"
#include "services/banks/legacy/LegacyHooks.h"
#include "services/banks/legacy/LegacyMethodologyTable.h"
#include "services/banks/legacy/LegacyRecords.h"
#include "core/data/KXDataClass.h"
#include "core/text/KXString.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The array carries no length; it ends at the row whose old class is null, and that row is not
// counted. A null map counts as 0, so a row without conversion could be passed as well.
std::size_t CountClassMapRows(const LegacyClassMapRow* map) {
  std::size_t count = 0;
  while (map && map[count].oldClass) ++count;
  return count;
}

// Same rule as for class maps: the pair with a null old name ends the array and is left out of the
// count.
std::size_t CountLegacyPairs(const LegacyNamePair* map) {
  std::size_t count = 0;
  while (map && map[count].oldName) ++count;
  return count;
}

// Throwing ends the running test with the code in the message, where dereferencing the null result
// would bring down the whole test program.
const LegacyMethodologyRow& LegacyRow(const char* code) {
  const LegacyMethodologyRow* row = FindLegacyMethodology(code);
  if (!row) throw std::runtime_error(std::string("no row ") + code);
  return *row;
}

// A std::string must not be built from a null pointer, so a name without a mapping becomes
// "(none)", which the case table can then list like any other result.
std::string MappedLegacyName(const LegacyNamePair* map, const char* oldName) {
  const char* mapped = MapLegacyName(map, oldName);
  return mapped ? mapped : "(none)";
}

}  // namespace

// The decree codes are found only as the old files wrote them; the three banks without
// conversion carry 9999 and nothing else; the end row is never matched.
TEST(LegacyMethodologyTableTest, RowsAreFoundByTheirExactCode) {
  // The loop stops at the first row without a code, so the count is also the index of the end row
  // that is read next.
  std::size_t rows = 0;
  while (LegacyMethodologyTable()[rows].code) ++rows;
  EXPECT_EQ(rows, 42u);
  const LegacyMethodologyRow& end = LegacyMethodologyTable()[rows];
  EXPECT_EQ(end.number, 9999);
  EXPECT_EQ(end.classMap, nullptr);

  // Four different codes lead to the same number, hook and display name. Two of them are written
  // with leading zeros and 76 without, exactly as the lookup expects them.
  for (const char* code : {"REV_VYHLASKA003", "REV_VYHLASKA053", "REV_VYHLASKA76", "REV_OBECNA_METODIKA_AC"}) {
    const LegacyMethodologyRow& row = LegacyRow(code);
    EXPECT_EQ(row.number, 11) << code;
    EXPECT_EQ(row.hook, &GeneralReviewHook) << code;
    EXPECT_STREQ(row.displayName, "Taxaro AC") << code;
  }
  // Near misses of codes that exist: 3 and 53 lack the zeros of 003 and 053, 076 has one too many,
  // and the last three are a lower-case code, a trailing space and an empty string. The lookup
  // must not pad, trim or ignore case.
  for (const char* code : {"REV_VYHLASKA3", "REV_VYHLASKA53", "REV_VYHLASKA076", "rev_kb", "REV_KB ", ""})
    EXPECT_EQ(FindLegacyMethodology(code), nullptr) << code;

  const std::map<std::string, const char*> withoutConversion = {
      {"REV_KB", "Komerční banka"_cp}, {"REV_ZB", "Živnostenská banka"_cp}, {"REV_OM", "Obecná metodika"_cp}};
  for (const auto& [code, name] : withoutConversion) {
    // These rows exist and have a display name, so being found is not enough to convert an
    // appraisal: the number has to be compared with kNoLegacyConversion before the null hook or
    // maps are used.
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
  struct Expected {
    const char* code;
    std::int16_t number;
    ReviewHook hook;
    // Code of another row whose four maps this row must share, or null where no sharing is
    // checked.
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
    // The group test has to agree with the hook: true for the four rows above that carry the HB
    // hook, false for the other eight.
    EXPECT_EQ(IsHbGroupRow(row), expected.hook == &HbGroupReviewHook) << expected.code;
    if (expected.sameSetAs) {
      const LegacyMethodologyRow& first = LegacyRow(expected.sameSetAs);
      // Pointers are compared, not contents, so an equal but separate copy of a map would fail.
      // Changing one shared map therefore changes the conversion of each methodology that points
      // to it.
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
  // Expected class-map rows by set; 22 + 28 + 21 + 21 + 21 + 22 + 20 + 41 gives the total of 196
  // checked below.
  const std::vector<std::pair<const char*, std::size_t>> kSets = {
      {"REV_SPORITELNA", 22}, {"REV_HYPOTECNI_BANKA", 28}, {"REV_ZEVID", 21}, {"REV_BRANDHOF", 21},
      {"REV_CKOM", 21},       {"REV_RAIFFEISEN", 22},      {"REV_BAWAG", 20}, {"REV_OBECNA_METODIKA", 41}};
  std::size_t total = 0;
  // Rows whose new item the target class lacks: their values are read and left out.
  std::vector<std::string> absent;
  for (const auto& [code, rows] : kSets) {
    const LegacyClassMapRow* map = LegacyRow(code).classMap;
    EXPECT_EQ(CountClassMapRows(map), rows) << code;
    total += CountClassMapRows(map);
    for (const LegacyClassMapRow* row = map; row->oldClass; ++row) {
      // These two are assertions because the target is dereferenced right after them; a mere
      // expectation would note the failure and go on into a null pointer.
      ASSERT_NE(row->target, nullptr) << code << " " << row->oldClass;
      ASSERT_NE(row->target->GetName(), nullptr) << code << " " << row->oldClass << ": target not declared";
      for (const LegacyFieldMapRow* field = row->fields; field && field->oldLabel; ++field) {
        // A null new item drops the label and an empty one names no item of the target, so neither
        // can be looked up in the target class.
        if (!field->newItem || !*field->newItem) continue;
        const DataItem* item = row->target->GetItem(field->newItem);
        if (!item) {
          // Collected instead of failed on the spot, so that the known gaps can be compared as one
          // list and a new gap still shows up.
          absent.push_back(std::string(code) + " " + field->newItem);
          continue;
        }
        EXPECT_EQ(item->type, field->type) << code << " " << row->oldClass << " " << field->newItem;
      }
    }
  }
  EXPECT_EQ(total, 196u);
  // The order is that of the walk: sets as listed in kSets, then class-map rows, then field-map
  // rows. Moving rows in a map can change this list even when no item is added or lost.
  EXPECT_EQ(absent, (std::vector<std::string>{"REV_BAWAG Druh pripojky", "REV_BAWAG Druh pripojky BS",
                                              "REV_BAWAG Pozemky", "REV_BAWAG Vlastnici", "REV_OBECNA_METODIKA Obec pn",
                                              "REV_OBECNA_METODIKA KU pn"}));

  // Indexes count from 0, so sp[6] is the seventh row, the one the row counts further down call
  // "SP 7". Inserting a class-map row before it shifts both these checks and those counts.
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
    // The HB set uses its own label for the sub-record; the other sets that have it share one
    // label.
    const char* label = std::string(code) == "REV_HYPOTECNI_BANKA" ? "AdditionalHB" : "AdditionalHS";
    for (const LegacyClassMapRow* row = LegacyRow(code).classMap; row->oldClass; ++row) {
      const std::string oldClass = row->oldClass;
      // The class is looked for under two names, one with underscores and one with spaces. A set
      // lacking both passes without any check, since nothing here requires a match.
      if (oldClass != "DC_BUDOVA_A_HALA" && oldClass != "DC VECNA THU") continue;
      // The search does not stop at a match, so if a label stood twice the later row would be the
      // one checked.
      const LegacyFieldMapRow* found = nullptr;
      for (const LegacyFieldMapRow* field = row->fields; field && field->oldLabel; ++field)
        if (std::string(field->oldLabel) == label) found = field;
      if (general) {
        EXPECT_EQ(found, nullptr) << code << " " << oldClass;
        continue;
      }
      ASSERT_NE(found, nullptr) << code << " " << oldClass;
      // Empty and null mean different things in this field: null drops the value, while the empty
      // string sends the sub-record into the object being filled. Replacing one by the other would
      // lose the additional data.
      EXPECT_STREQ(found->newItem, "");
      EXPECT_EQ(found->type, 22);
    }
  }
}

TEST(LegacyMethodologyTableTest, NameMapsGiveTheFirstEqualRowsName) {
  const LegacyMethodologyRow& general = LegacyRow("REV_VYHLASKA178");
  // This row shares its maps with REV_HYPOTECNI_BANKA, as checked above, so it can serve for the
  // HB cases.
  const LegacyMethodologyRow& hb = LegacyRow("REV_CSOB");
  // The cases include pairs that differ in little: Pozemky003 is found and Pozemky3 is not,
  // HBPorov is found and HBPOROV is not. The same kind of name can also lead to different places,
  // as ObecnaMetodikaPozVolna and ObecnaMetodikaACPozVolna do.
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
  for (const auto& c : kCases) EXPECT_EQ(MappedLegacyName(c.map, c.oldName), c.newName) << c.oldName;
  EXPECT_EQ(CountLegacyPairs(general.sectionMap), 240u);
  // Rows without conversion hold null maps, so the lookup has to accept one and answer that there
  // is no name.
  EXPECT_EQ(MapLegacyName(nullptr, "ObjektyHB"), nullptr);
}

namespace {

// What a field-map row does with its old label.
enum class LegacyRowKind { Renamed, Kept, KeptPlain, Dropped };

// Sorts a row by comparing its old label with its new item, first as written and then without
// diacritics. "Číslo odhadu" going to "Cislo odhadu" is KeptPlain. A label with an empty new item,
// such as the additional data of buildings, ends up as Renamed.
LegacyRowKind KindOfLegacyRow(const LegacyFieldMapRow& field) {
  // Must come first, since the comparisons below need a string to compare with.
  if (!field.newItem) return LegacyRowKind::Dropped;
  TKXString label(field.oldLabel);
  if (label == field.newItem) return LegacyRowKind::Kept;
  // Changes the label in place, so the exact comparison has to be made before it. In the other
  // order a label that never had diacritics would be counted as KeptPlain instead of Kept.
  label.ToANSI();
  if (label == field.newItem) return LegacyRowKind::KeptPlain;
  return LegacyRowKind::Renamed;
}

// The rows of each class-map row and how many of them drop their label, by set.
struct LegacyRowCounts {
  const char* set;
  // The first number counts all field rows, the second those among them that drop their label:
  // {13, 2} means 13 rows, of which 11 lead somewhere.
  std::vector<std::pair<std::size_t, std::size_t>> rows;
};
// The position of a pair is the index of its class-map row, so a row added to or moved within a
// class map needs the same change here. Names in failure messages count from 1: "HB 25" is the
// pair at index 24.
const LegacyRowCounts kLegacyRowCounts[] = {
    {"SP", {{0, 0}, {13, 2}, {16, 0}, {1, 1}, {3, 0}, {70, 68}, {21, 1}, {2, 0}, {11, 1}, {28, 2}, {1, 0}, {22, 0}, {9, 7}, {9, 7}, {4, 3}, {30, 30}, {28, 23}, {24, 23}, {28, 23}, {81, 59}, {40, 18}, {12, 12}}},
    {"HB", {{3, 3}, {26, 1}, {174, 170}, {27, 2}, {29, 14}, {53, 41}, {5, 0}, {14, 2}, {33, 13}, {52, 16}, {11, 1}, {25, 3}, {99, 59}, {0, 0}, {3, 2}, {4, 2}, {7, 2}, {8, 6}, {30, 30}, {26, 21}, {22, 9}, {26, 21}, {5, 5}, {6, 6}, {42, 22}, {1, 1}, {1, 1}, {1, 1}}},
    {"MB", {{0, 0}, {13, 2}, {18, 0}, {5, 5}, {2, 0}, {82, 80}, {17, 2}, {4, 0}, {11, 1}, {28, 2}, {1, 0}, {15, 0}, {2, 2}, {3, 3}, {0, 0}, {30, 30}, {7, 2}, {24, 23}, {7, 2}, {29, 14}, {49, 22}}},
    {"BH", {{0, 0}, {13, 2}, {18, 0}, {1, 1}, {2, 0}, {83, 80}, {20, 4}, {1, 0}, {11, 1}, {28, 2}, {2, 0}, {25, 0}, {9, 7}, {9, 7}, {11, 9}, {2, 2}, {0, 0}, {7, 2}, {26, 25}, {7, 2}, {38, 14}}},
    {"CK", {{0, 0}, {11, 2}, {18, 2}, {3, 3}, {3, 0}, {89, 87}, {16, 0}, {2, 0}, {11, 1}, {30, 4}, {1, 0}, {15, 0}, {9, 7}, {2, 2}, {5, 5}, {2, 2}, {30, 30}, {6, 3}, {40, 39}, {6, 3}, {39, 18}}},
    {"RF", {{0, 0}, {13, 2}, {19, 1}, {1, 1}, {3, 0}, {82, 80}, {18, 0}, {2, 0}, {11, 1}, {28, 2}, {1, 0}, {15, 0}, {0, 0}, {4, 4}, {4, 4}, {11, 9}, {2, 2}, {30, 30}, {15, 7}, {24, 23}, {15, 7}, {35, 14}}},
    {"BW", {{0, 0}, {12, 2}, {18, 2}, {14, 12}, {3, 0}, {112, 110}, {21, 1}, {5, 0}, {10, 0}, {29, 2}, {3, 0}, {19, 0}, {2, 2}, {20, 19}, {30, 30}, {23, 19}, {29, 28}, {23, 19}, {96, 73}, {2, 2}}},
    {"GV", {{39, 39}, {16, 4}, {12, 2}, {53, 46}, {53, 46}, {17, 7}, {15, 7}, {14, 5}, {10, 2}, {53, 46}, {13, 11}, {13, 11}, {105, 105}, {6, 0}, {1, 0}, {1, 0}, {0, 0}, {25, 0}, {0, 0}, {98, 72}, {98, 72}, {98, 72}, {137, 104}, {137, 104}, {137, 104}, {137, 104}, {2, 2}, {0, 0}, {33, 33}, {33, 33}, {33, 33}, {0, 0}, {0, 0}, {137, 104}, {137, 104}, {137, 104}, {98, 72}, {98, 72}, {10, 10}, {137, 104}, {3, 3}}},
};

}  // namespace

// Every field map holds its rows: kept, kept without diacritics, renamed and dropped. Four
// class-map rows differ from their planned counts because their label lists do: the protocol
// maps HB 25 and MB 21 and BW's title-deed map BW 10 name one renaming row fewer, GV's
// title-deed map GV 18 two rows of the empty label more. The kept, plain and dropped totals
// hold; the rows are one fewer than the planned 5134.
TEST(LegacyMethodologyTableTest, FieldMapsHoldTheLabelListsOfEveryRow) {
  const std::map<std::string, const char*> kSetCodes = {
      {"SP", "REV_SPORITELNA"}, {"HB", "REV_HYPOTECNI_BANKA"}, {"MB", "REV_ZEVID"}, {"BH", "REV_BRANDHOF"},
      {"CK", "REV_CKOM"},       {"RF", "REV_RAIFFEISEN"},      {"BW", "REV_BAWAG"}, {"GV", "REV_OBECNA_METODIKA"}};
  // These figures replace the pairs above for four rows: 42 becomes 41, 49 becomes 48, 29 becomes
  // 28 and 25 becomes 27. That is three fewer and two more, so 5134 becomes 5133; the dropped
  // counts stay the same.
  const std::map<std::string, std::pair<std::size_t, std::size_t>> kDeviations = {
      {"HB 25", {41, 22}}, {"MB 21", {48, 22}}, {"BW 10", {28, 2}}, {"GV 18", {27, 0}}};
  std::map<LegacyRowKind, std::size_t> totals;
  std::size_t rows = 0;
  for (const LegacyRowCounts& counts : kLegacyRowCounts) {
    const LegacyClassMapRow* map = LegacyRow(kSetCodes.at(counts.set)).classMap;
    // An assertion, because the loop below indexes the class map by the length of the expected
    // list and would run past the end row of a shorter map.
    ASSERT_EQ(CountClassMapRows(map), counts.rows.size()) << counts.set;
    for (std::size_t i = 0; i < counts.rows.size(); ++i) {
      std::size_t fields = 0;
      std::size_t dropped = 0;
      // A null field map is allowed and counts as no rows, which is what a {0, 0} pair expects.
      for (const LegacyFieldMapRow* field = map[i].fields; field && field->oldLabel; ++field) {
        const LegacyRowKind kind = KindOfLegacyRow(*field);
        ++totals[kind];
        ++fields;
        if (kind == LegacyRowKind::Dropped) ++dropped;
      }
      ++rows;
      const std::string name = std::string(counts.set) + " " + std::to_string(i + 1);
      const auto deviation = kDeviations.find(name);
      const auto expected = deviation == kDeviations.end() ? counts.rows[i] : deviation->second;
      EXPECT_EQ(fields, expected.first) << name;
      EXPECT_EQ(dropped, expected.second) << name;
    }
  }
  EXPECT_EQ(rows, 196u);
  EXPECT_EQ(totals[LegacyRowKind::Dropped], 3435u);
  EXPECT_EQ(totals[LegacyRowKind::Kept], 916u);
  EXPECT_EQ(totals[LegacyRowKind::KeptPlain], 362u);
  // The renamed rows have no figure of their own; they follow from the sum as 5133 - 3435 - 916 -
  // 362 = 420.
  EXPECT_EQ(totals[LegacyRowKind::Dropped] + totals[LegacyRowKind::Kept] + totals[LegacyRowKind::KeptPlain] +
                totals[LegacyRowKind::Renamed],
            5133u);
}

// The item that the old title deeds stored without a name is their form type in every set: in
// GV's title-deed map two later rows of the empty label stand behind the first and never win.
TEST(LegacyMethodologyTableTest, UnnamedTitleDeedItemIsTheFormType) {
  // One code for each of the eight sets, with the class that holds the title deeds in it:
  // DC_HB_ODHAD for the HB set and DC_REVIEW_DATA for the others.
  const std::vector<std::pair<const char*, const char*>> kRootClasses = {
      {"REV_SPORITELNA", "DC_REVIEW_DATA"}, {"REV_CSOB", "DC_HB_ODHAD"},    {"REV_ZEVID", "DC_REVIEW_DATA"},
      {"REV_BRANDHOF", "DC_REVIEW_DATA"},   {"REV_CKOM", "DC_REVIEW_DATA"}, {"REV_RAIFFEISEN", "DC_REVIEW_DATA"},
      {"REV_BAWAG", "DC_REVIEW_DATA"},      {"REV_VYHLASKA457", "DC_REVIEW_DATA"}};
  for (const auto& [code, rootClass] : kRootClasses) {
    // The empty string is the label being searched for here, not a missing argument; a lookup that
    // skipped empty labels would lose this item.
    const LegacyFieldMatch unnamed = FindLegacyFieldMap(rootClass, nullptr, "", LegacyRow(code).classMap);
    ASSERT_TRUE(unnamed.found) << code;
    EXPECT_STREQ(unnamed.Path().c_str(), "Listy vlastnictvi.LV form type") << code;
    EXPECT_EQ(static_cast<int>(unnamed.type), 2) << code;
  }
}

// Labels dropped by a field map are read and stored nowhere, even where the target class has an
// item of that name; labels kept without diacritics go to their plain-letter item.
TEST(LegacyMethodologyTableTest, DroppedAndPlainLabelsAreFound) {
  const LegacyClassMapRow* sp = LegacyRow("REV_SPORITELNA").classMap;
  const LegacyFieldMatch dropped = FindLegacyFieldMap("DC_BUDOVA_A_HALA", nullptr, "Podlazi txt", sp);
  // Found with a null new item means that the label is known and dropped. An unknown label is told
  // apart by the found flag, so code that reads only the new item would mix up the two.
  EXPECT_TRUE(dropped.found);
  EXPECT_EQ(dropped.newItem, nullptr);
  const LegacyFieldMatch plain = FindLegacyFieldMap("DC_REVIEW_DATA", nullptr, "Číslo odhadu"_cp, sp);
  ASSERT_TRUE(plain.found);
  EXPECT_STREQ(plain.newItem, "Cislo odhadu");
  // The path puts the sub-object of the class-map row before the item, joined by a dot, while
  // newItem alone holds just the item.
  EXPECT_EQ(plain.Path(), "Titulni strana.Cislo odhadu");
  // The label that stands twice in the HB findings' map: the row that keeps it comes first.
  const LegacyFieldMatch twice =
      FindLegacyFieldMap("DC_HB_NALEZ", nullptr, "Is Majetkoprávní vztah"_cp, LegacyRow("REV_CSOB").classMap);
  ASSERT_TRUE(twice.found);
  EXPECT_STREQ(twice.newItem, "Is Majetkopravni vztah");
  // The label ends in a space and has to be searched for with it. Only the match is checked here,
  // not where the value goes.
  const LegacyFieldMatch trailing =
      FindLegacyFieldMap("DC_HB_POZEMEK", nullptr, "Celková cena B "_cp, LegacyRow("REV_CKOM").classMap);
  EXPECT_TRUE(trailing.found);
}
