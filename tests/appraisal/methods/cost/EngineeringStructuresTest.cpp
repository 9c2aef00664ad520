/*
 * Checks the table of engineering structures and the functions that read it. A table record holds
 * a type with its objects, its constructions and, for some types, a matrix of prices; the lists
 * end with a marker id instead of carrying a length. The first two tests walk the records
 * directly, and the others ask by code list, type, object and construction as a caller would.
 * Lookups outside the table answer with zero, null or an empty result, while an unknown object or
 * construction within a priced type falls back to the first.
 */
#include "appraisal/methods/cost/catalogues/EngineeringStructures.h"

#include "ChoiceIds.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The end marker is not counted; a list without it would be read past its end.
std::size_t Count(const IngItem* items) {
  std::size_t count = 0;
  while (items[count].id != kIngEnd) ++count;
  return count;
}

// Each shipped matrix holds one price per object and construction; the others are empty.
TEST(EngineeringStructuresTest, TheTableHoldsItsTypesObjectsAndConstructions) {
  // The table is not sorted by code: 26 stands third, between 2 and 3. A record's position
  // therefore cannot be worked out from its code.
  const std::int32_t order[] = {1,  2,  26, 3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27};
  std::size_t types = 0, objects = 0, constructions = 0;
  std::vector<std::int32_t> priced;
  for (const IngTypRecord* record = IngTypTable(); record->code != kIngEnd; ++record, ++types) {
    // Stops the test before a surplus record could read beyond the end of the order array.
    ASSERT_LT(types, std::size(order));
    EXPECT_EQ(record->code, order[types]);
    objects += Count(record->objects);
    constructions += Count(record->constructions);
    // A type without prices is valid, so it skips the size check and is left out of the priced
    // list compared at the end.
    if (record->prices.empty()) continue;
    priced.push_back(record->code);
    EXPECT_EQ(record->prices.size(), Count(record->objects) * Count(record->constructions)) << record->code;
  }
  EXPECT_EQ(types, 27u);
  EXPECT_EQ(objects, 157u);
  EXPECT_EQ(constructions, 147u);
  EXPECT_EQ(priced, (std::vector<std::int32_t>{1, 3, 8, 11}));
}

// A sample of records against the price regulation's table.
TEST(EngineeringStructuresTest, RecordsKeepTheirTextsAsWritten) {
  struct Case {
    std::int32_t code;
    const char* name;
    const char* unit;
    const char* objectLabel;
    const char* constructionLabel;
    // Serves as the number of objects and as the id of the last one, since the ids run from 1:
    // type 11 has 9 objects, and the last, at index 8, has id 9.
    std::size_t lastObject;
    const char* lastObjectText;
  };
  const Case cases[] = {
      {1, " 1.  Věže, stožáry, komíny, odplynovače"_cp, "m{\\super 3}", "Objekt", "druh svislé nosné konstrukce"_cp, 3,
       "Komíny vysoké a kouřové kanály"_cp},
      {26, " 3.  Opěrné zdi"_cp, "m{\\super 3}", "Objekt", "druh svislé konstrukce"_cp, 1, "Opěrné zdi"_cp},
      {5, " 6.  Letiště"_cp, "m{\\super 2}", "Objekt", nullptr, 1, "Letištní plochy"_cp},
      {11, "12.  Vodovody trubní"_cp, "m", "Profil potrubí DN v mm"_cp, "materiál potrubí"_cp, 9, "1200 mm"},
      {16, "16b. Vedení elektrické - sítě osvětlovací nízkého napětí"_cp, "m", "Sítě kabelové se sloupy"_cp, nullptr, 3,
       "uličními přes 8 m"_cp},
      {18, "17b. Hydromeliorace - Ceny za 1 ha", "ha", "Objekt", "potrubí"_cp, 3,
       "Závlahy - rozvody závlahovým podzemním potrubím"_cp},
      {27, "25.  Trafostanice", "ks", "Objekt", "označení"_cp, 3, "Kobková trafostanice, Transformátor olejový"_cp},
  };
  for (const Case& c : cases) {
    // The scan stops only at a match, so a code added to the cases must exist in the table.
    const IngTypRecord* record = IngTypTable();
    while (record->code != c.code) ++record;
    EXPECT_STREQ(record->name, c.name) << c.code;
    EXPECT_STREQ(record->unit, c.unit) << c.code;
    // A null label is expected where the type has none; EXPECT_STREQ accepts two null pointers as
    // equal.
    EXPECT_STREQ(IngObjektLabel(kIngCodeList, c.code), c.objectLabel) << c.code;
    EXPECT_STREQ(IngKonstrukceLabel(kIngCodeList, c.code), c.constructionLabel) << c.code;
    ASSERT_EQ(Count(record->objects), c.lastObject) << c.code;
    EXPECT_EQ(record->objects[c.lastObject - 1].id, std::int32_t(c.lastObject)) << c.code;
    EXPECT_STREQ(record->objects[c.lastObject - 1].text, c.lastObjectText) << c.code;
  }
  // Position 26 is the last record, code 27. The text ends in a blank, which is part of the
  // expected value.
  const IngTypRecord* transformers = IngTypTable() + 26;
  EXPECT_STREQ(transformers->objects[0].text, "Stožárová trafostanice VN/NN jednosloupová, Betonový sloup EPV "_cp);
}

TEST(EngineeringStructuresTest, UnitPrices) {
  struct Case {
    std::int32_t type, object, construction;
    double price;
  };
  // Zero stands for several situations: a combination without a price (type 1, object 3,
  // construction 2), a type without a matrix and an unknown type. The fallback can be seen in the
  // numbers: type 3 with object 99 and construction 5 gives 22277, the same as object 1.
  const Case cases[] = {
      {3, 2, 4, 15497},    {3, 1, 5, 22277},  {3, 3, 1, 10527},  {1, 1, 3, 3467},  {1, 3, 2, 0},
      {8, 1, 3, 310000},   {8, 1, 5, 460000}, {11, 9, 3, 20231}, {11, 1, 4, 0},    {11, 4, 1, 4440},
      {3, 99, 5, 22277},   // an object the type lacks takes the first
      {3, 2, 99, 12693},   // a construction the type lacks takes the first
      {2, 1, 1, 0},        // prices not shipped
      {99, 1, 1, 0},       // a type not in the table
  };
  for (const Case& c : cases)
    EXPECT_EQ(IngUnitPrice(kIngCodeList, c.type, c.object, c.construction), c.price)
        << c.type << " " << c.object << " " << c.construction;
  // Another code list gives zero even for a type and object that have prices in the known one.
  EXPECT_EQ(IngUnitPrice(16, 3, 2, 4), 0);
}

TEST(EngineeringStructuresTest, ChoiceLists) {
  const std::vector<SelItem> types = IngTypSelItems(kIngCodeList);
  // 27 types and the end marker.
  ASSERT_EQ(types.size(), 28u);
  EXPECT_EQ(types[2].id, 26u);
  EXPECT_STREQ(types[2].text, " 3.  Opěrné zdi"_cp);
  EXPECT_EQ(types.back().id, kSelItemEnd);

  const std::vector<SelItem> bridges = IngObjektSelItems(kIngCodeList, 3);
  EXPECT_EQ(Ids(bridges), (std::vector<std::uint32_t>{1, 2, 3, kSelItemEnd}));
  EXPECT_STREQ(bridges[1].text, "Mosty drážních komunikací"_cp);

  struct Case {
    std::int32_t type, object;
    std::vector<std::uint32_t> ids;
  };
  // Only constructions with a price are offered for the chosen object: type 1 with object 3 lists
  // 1 and 3, because construction 2 costs 0 in the price test above.
  const Case cases[] = {
      {1, 1, {3, 4, 5, kSelItemEnd}},
      {1, 3, {1, 3, kSelItemEnd}},
      {11, 1, {1, 2, 3, kSelItemEnd}},
      {11, 9, {2, 3, kSelItemEnd}},
      {8, 1, {1, 2, 3, 4, 5, kSelItemEnd}},
      {1, 77, {3, 4, 5, kSelItemEnd}},  // an object the type lacks takes the first
      {2, 1, {kSelItemEnd}},            // no prices shipped: the appraiser types the price
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids(IngKonstrukceSelItems(kIngCodeList, c.type, c.object)), c.ids) << c.type << " " << c.object;
  EXPECT_STREQ(IngKonstrukceSelItems(kIngCodeList, 11, 1)[2].text, "z trub litinových"_cp);

  // An unknown code list or type gives a vector without even the end marker, unlike type 2 above,
  // which gives the marker alone. Code that walks a list up to its marker must check for empty
  // first.
  EXPECT_TRUE(IngTypSelItems(16).empty());
  EXPECT_TRUE(IngObjektSelItems(kIngCodeList, 28).empty());
  EXPECT_TRUE(IngObjektSelItems(16, 3).empty());
  EXPECT_TRUE(IngKonstrukceSelItems(kIngCodeList, 0, 1).empty());
  EXPECT_EQ(IngObjektLabel(kIngCodeList, 28), nullptr);
  EXPECT_EQ(IngKonstrukceLabel(16, 1), nullptr);
}

// The plain text is the caller's own: a later call leaves an earlier answer as it was.
TEST(EngineeringStructuresTest, UnitTexts) {
  const std::optional<std::string> bridge = IngUnitText(kIngCodeList, 3, true);
  const std::optional<std::string> tower = IngUnitText(kIngCodeList, 1, true);
  EXPECT_EQ(bridge, "m2 plochy mostovky");
  EXPECT_EQ(tower, std::string("m3 obestavěného prostoru"_cp));
  // Without the plain flag the unit keeps its RTF superscript, which the plain form turns into
  // "m3".
  EXPECT_EQ(IngUnitText(kIngCodeList, 1, false), std::string("m{\\super 3} obestavěného prostoru"_cp));
  EXPECT_EQ(IngUnitText(kIngCodeList, 20, true), std::string("m délky (m2 upravené plochy)"_cp));
  EXPECT_EQ(IngUnitText(kIngCodeList, 8, true), "ks");
  // An unknown type or code list gives no text at all, which differs from an empty string.
  EXPECT_EQ(IngUnitText(kIngCodeList, 28, true), std::nullopt);
  EXPECT_EQ(IngUnitText(1, 3, false), std::nullopt);
}

}  // namespace
