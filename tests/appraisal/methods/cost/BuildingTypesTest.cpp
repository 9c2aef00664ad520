#include "appraisal/methods/cost/catalogues/BuildingTypes.h"

#include "ChoiceIds.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> codes;
  for (std::int32_t code = first; code <= last; ++code) codes.push_back(code);
  return codes;
}

// The codes of a filtered choice list followed by its end row.
std::vector<std::uint32_t> TypesThenEnd(const std::vector<std::int32_t>& codes) {
  std::vector<std::uint32_t> ids(codes.begin(), codes.end());
  ids.push_back(kSelItemEnd);
  return ids;
}

std::size_t ElementCount(const ConstructionElementName* elements) {
  std::size_t count = 0;
  while (elements[count].number != kTypStavbyEnd) ++count;
  return count;
}

TEST(BuildingTypesTest, TheTableHoldsEightyOneTypesInEightGroups) {
  struct Group {
    const char* caption;
    std::uint8_t kind;
    std::vector<std::int32_t> codes;
  };
  std::vector<std::int32_t> recreational = Range(79, 82);
  const Group groups[] = {
      {"Budova", bkindBuilding, Range(0, 20)},
      {"Hala", bkindHall, Range(21, 33)},
      {"Rodinný dům"_cp, bkindFamilyHouse, Range(34, 37)},
      {"Rekreační chalupa a domek"_cp, bkindRecreationalHouse, recreational},
      {"Chata", bkindCottage, Range(38, 55)},
      {"Vedlejší stavba"_cp, bkindOutbuilding, Range(56, 69)},
      {"Garáž"_cp, bkindGarage, Range(70, 75)},
      {"Inženýrská stavba"_cp, bkindEngineering, {78}},
  };
  const TypStavbyRecord* record = TypStavbyTable();
  std::size_t types = 0;
  for (const Group& group : groups) {
    EXPECT_EQ(record->code, kTypStavbyGroupStart) << group.caption;
    EXPECT_STREQ(record->name, group.caption);
    ++record;
    for (std::int32_t code : group.codes) {
      EXPECT_EQ(record->code, code);
      EXPECT_EQ(record->kind, group.kind) << code;
      EXPECT_EQ(record->extra, 0) << code;
      ++record;
      ++types;
    }
    EXPECT_EQ(record->code, kTypStavbyGroupEnd) << group.caption;
    EXPECT_EQ(record->name, nullptr);
    ++record;
  }
  EXPECT_EQ(record->code, kTypStavbyEnd);
  EXPECT_EQ(types, 81u);
}

// A sample of rows against the price regulation's table.
TEST(BuildingTypesTest, RowsAndNames) {
  struct Case {
    std::int32_t code;
    std::uint8_t kind;
    std::uint8_t row;
    const char* name;
  };
  const Case cases[] = {
      {0, 0, 0, "Budova pro zdravotnictví"_cp},
      {10, 0, 19, "Garáže v domech vícebytových typových"_cp},
      {11, 0, 10, "Domy vícebytové netypové"_cp},
      {12, 0, 20, "Garáže v domech vícebytových netypových"_cp},
      {20, 0, 18, "Budova pro skladování a úpravu zemed. produktů"_cp},
      {26, 1, 5, "Hala pro průmysl s jeřábovými drahami"_cp},
      {37, 2, 3, "Rodinný dům - podsklepený s 2 NP"_cp},
      {79, 15, 0, "Rekreační chalupa a domek - nepodsklepený s 1 NP"_cp},
      {55, 3, 17, "Chata - dřevěná jednostranně obíjená, podsklepená"_cp},
      {57, 9, 1, "Vedlejší stavba - zděná, nepodsklepená bez podkrovím"_cp},
      {69, 9, 13, "Vedlejší stavba - přístřešky, podsklepené"_cp},
      {75, 4, 5, "Garáž - kovová, podsklepená"_cp},
      {78, 5, 0, "Inženýrská stavba"_cp},
  };
  for (const Case& c : cases) {
    const TypStavby type = FindTypStavby(c.code);
    EXPECT_EQ(type.kind, c.kind) << c.code;
    EXPECT_EQ(type.row, c.row) << c.code;
    const TypStavbyRecord* record = TypStavbyTable();
    while (record->code != c.code) ++record;
    EXPECT_STREQ(record->name, c.name) << c.code;
  }
}

TEST(BuildingTypesTest, UnknownCodesAndMarkersHaveNoKind) {
  for (std::int32_t code : {76, 77, 83, -1, kTypStavbyGroupStart, kTypStavbyGroupEnd, kTypStavbyEnd}) {
    const TypStavby type = FindTypStavby(code);
    EXPECT_EQ(type.kind, kTypStavbyUnknown) << code;
    EXPECT_EQ(type.row, kTypStavbyUnknown) << code;
    EXPECT_EQ(TypStavbyKindTable(code), nullptr) << code;
    EXPECT_TRUE(TypStavbyCoefficientRow(code).empty()) << code;
    EXPECT_FALSE(TypStavbyLifetime(code, 0)) << code;
    EXPECT_EQ(TypStavbyConstructions(code), nullptr) << code;
  }
}

TEST(BuildingTypesTest, ElementListsByKind) {
  struct Case {
    std::int32_t code;
    std::size_t count;
    std::int32_t number;
    const char* name;
  };
  const Case cases[] = {
      {0, 26, 26, "Instalační pref. jádra"_cp},   {0, 26, 9, "Vnitřní obklady keramické"_cp},
      {21, 25, 9, "Vnitřní obklady"_cp},          {21, 25, 23, "Vnitřní hygienická vybavení"_cp},
      {21, 25, 25, "Ostatní"_cp},                 {34, 26, 14, "Podlahy obytných místností"_cp},
      {82, 26, 26, "Ostatní"_cp},                 {38, 22, 2, "Podezdívka jen u typu I"_cp},
      {60, 12, 6, "Klempířské práce"_cp},         {70, 12, 10, "Vrata"},
      {78, 1, 1, "Inženýrská stavba"_cp},
  };
  for (const Case& c : cases) {
    const ConstructionElementName* elements = TypStavbyKindTable(c.code);
    ASSERT_NE(elements, nullptr) << c.code;
    ASSERT_EQ(ElementCount(elements), c.count) << c.code;
    for (std::size_t position = 0; position < c.count; ++position)
      EXPECT_EQ(elements[position].number, std::int32_t(position + 1)) << c.code;
    EXPECT_STREQ(elements[c.number - 1].name, c.name) << c.code;
  }
  EXPECT_EQ(TypStavbyKindTable(34), TypStavbyKindTable(80));
  EXPECT_NE(TypStavbyKindTable(0), TypStavbyKindTable(21));
}

// Every share row the program ships sums to 1000 over the kind's elements; a row it does not
// ship answers none rather than zeros.
TEST(BuildingTypesTest, ShareRows) {
  struct Case {
    std::int32_t code;
    std::vector<std::uint16_t> shares;
  };
  const Case known[] = {
      {0, {59, 163, 82, 64, 22, 6, 68, 32, 28, 30, 41, 0, 62, 31, 52, 59, 3, 32, 31, 4, 18, 17, 39, 14, 43, 0}},
      {34, {82, 212, 79, 73, 34, 9, 58, 28, 5, 23, 10, 32, 52, 22, 10, 52, 43, 6, 32, 19, 5, 31, 5, 41, 3, 34}},
      {79, {82, 212, 79, 73, 34, 9, 58, 28, 5, 23, 10, 32, 52, 22, 10, 52, 43, 6, 32, 19, 5, 31, 5, 41, 3, 34}},
      {70, {60, 289, 191, 100, 68, 19, 51, 23, 13, 60, 68, 58}},
      {62, {122, 310, 0, 335, 128, 42, 63, 0, 0, 0, 0, 0}},
      {78, {1000}},
  };
  for (const Case& c : known) {
    const std::span<const std::uint16_t> row = TypStavbyCoefficientRow(c.code);
    EXPECT_EQ(std::vector<std::uint16_t>(row.begin(), row.end()), c.shares) << c.code;
    EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), 1000) << c.code;
    EXPECT_EQ(row.size(), ElementCount(TypStavbyKindTable(c.code))) << c.code;
  }
  for (std::int32_t missing : {1, 9, 10, 21, 33, 35, 82, 38, 55, 56, 63, 71, 75})
    EXPECT_TRUE(TypStavbyCoefficientRow(missing).empty()) << missing;
}

TEST(BuildingTypesTest, Lifetimes) {
  struct Case {
    std::int32_t code;
    std::uint8_t position;
    std::uint8_t minimum;
    std::uint8_t maximum;
  };
  const Case cases[] = {
      {56, 3, 70, 150}, {0, 0, 150, 200}, {0, 25, 15, 25},  {0, 26, 10, 100},  {21, 25, 15, 25},
      {34, 9, 30, 50},  {80, 10, 80, 200}, {34, 25, 10, 100}, {38, 19, 50, 80}, {38, 22, 10, 100},
      {70, 11, 25, 50}, {70, 12, 10, 100}, {62, 7, 80, 200}, {78, 0, 50, 100},  {78, 200, 50, 100},
  };
  for (const Case& c : cases) {
    const std::optional<LifetimeRange> lifetime = TypStavbyLifetime(c.code, c.position);
    ASSERT_TRUE(lifetime) << c.code;
    EXPECT_EQ(lifetime->minimum, c.minimum) << c.code << " " << int(c.position);
    EXPECT_EQ(lifetime->maximum, c.maximum) << c.code << " " << int(c.position);
  }
}

TEST(BuildingTypesTest, ConstructionChoicesByKind) {
  struct Case {
    std::int32_t code;
    std::vector<const char*> texts;
  };
  const Case cases[] = {
      {0,
       {"zděná"_cp, "monolitická betonová tyčová"_cp, "monolitická betonová plošná"_cp,
        "montovaná z dílců betonových tyčových"_cp, "montovaná z dílců betonových plošných"_cp,
        "montovaná z prostorových buněk"_cp, "kovová"_cp, "dřevěná na bázi dřevní hmoty"_cp}},
      {33, {}},
      {81, {"zděná"_cp, "železobetonová monolitická"_cp, "železobetonová montovaná"_cp, "dřevěná"_cp}},
      {38,
       {"zděná v tl. nad 15 cm"_cp, "dřevěná srubová"_cp, "dřevěná oboustranně obíjená, zdivo tl. do 15 cm"_cp,
        "montovaná na bázi dřevní hmoty"_cp, "dřevěná jednostranně obíjená"_cp}},
      {69,
       {"zděná tl. nad 15 cm"_cp, "dřevěná oboustranně obitá, zdivo tl. do 15 cm"_cp,
        "dřevěná jednostranně obíjená nebo kovová"_cp, "přístřešky"_cp}},
      {74, {"zděná nebo železobetonová"_cp, "kovová, plechová"_cp}},
  };
  for (const Case& c : cases) {
    const SelItem* items = TypStavbyConstructions(c.code);
    ASSERT_NE(items, nullptr) << c.code;
    if (c.texts.empty()) {
      EXPECT_EQ(items, TypStavbyConstructions(0)) << "halls choose as buildings do";
      continue;
    }
    std::size_t position = 0;
    for (; items[position].id != kSelItemEnd; ++position) {
      ASSERT_LT(position, c.texts.size()) << c.code;
      EXPECT_EQ(items[position].id, position) << c.code;
      EXPECT_STREQ(items[position].text, c.texts[position]) << c.code;
    }
    EXPECT_EQ(position, c.texts.size()) << c.code;
  }
  EXPECT_EQ(TypStavbyConstructions(78), nullptr);
}

TEST(BuildingTypesTest, ChoicesByPropertyType) {
  std::vector<std::int32_t> buildings = Range(0, 20);
  struct Case {
    std::int16_t propertyType;
    std::vector<std::uint32_t> ids;
  };
  const Case cases[] = {
      {11, TypesThenEnd(Range(34, 37))}, {19, TypesThenEnd(Range(34, 37))}, {21, TypesThenEnd(buildings)},
      {35, TypesThenEnd(buildings)},     {71, TypesThenEnd(buildings)},     {92, TypesThenEnd(buildings)},
      {41, TypesThenEnd(Range(38, 55))}, {42, TypesThenEnd(Range(79, 82))}, {43, TypesThenEnd(Range(79, 82))},
      {111, TypesThenEnd(Range(21, 33))},
  };
  for (const Case& c : cases) EXPECT_EQ(Ids(TypStavbySelItems(c.propertyType)), c.ids) << c.propertyType;
  const std::vector<SelItem> typesOfCottages = TypStavbySelItems(41);
  EXPECT_STREQ(typesOfCottages.front().text, "Chata - zděná, nepodsklepená s podkrovím"_cp);
}

// A property type that chooses no kind offers the whole table under its group captions.
TEST(BuildingTypesTest, AnyOtherPropertyTypeOffersTheWholeTable) {
  for (std::int16_t propertyType : {60, 81, 0, 121}) {
    const std::vector<SelItem> items = TypStavbySelItems(propertyType);
    ASSERT_EQ(items.size(), 81u + 2 * 8 + 1) << propertyType;
    const TypStavbyRecord* record = TypStavbyTable();
    for (const SelItem& item : items) {
      EXPECT_EQ(item.id, std::uint32_t(record->code));
      EXPECT_EQ(item.text, record->name);
      EXPECT_EQ(item.alt_text, nullptr);
      ++record;
    }
    EXPECT_EQ(items[0].id, kSelItemGroupStart);
    EXPECT_STREQ(items[0].text, "Budova");
    EXPECT_EQ(items.back().id, kSelItemEnd);
  }
}

}  // namespace
