/*
 * Checks how TURS reads price catalogues from the .dat files of a folder and what it makes of
 * them. The file-based tests write synthetic catalogues to a temporary folder, load it and ask for
 * item records, trees or texts by catalogue and item index. Damage to the header or the directory
 * makes loading throw, while damage to an object's data shows up later as a missing item.
 * GetUrsCatalogue works on global state, namely the folder option and the recorded availability,
 * so its test sets both and clears the availability at the end.
 */
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/errors/KXException.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/indicators/ThuIndicators.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/PriceCatalogueWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

namespace {

// Sets the two JKSO parts that decide an object's place in the trees, and its name; the other
// members keep the struct's defaults.
SyntheticUrsObject UrsObject(std::uint16_t group, std::uint8_t part2, const std::string& name) {
  SyntheticUrsObject object;
  object.jkso1 = group;
  object.jkso2 = part2;
  object.name = name;
  return object;
}

// ZRN 1000 (thousands), 500 m3, and three elements of 333 each.
SyntheticUrsObject PricedObject() {
  // Each element has 333 of 1000, a share of 33.3, so the shares sum to 99.9 and need stepping up
  // to 100. The quantities 500 and 40 give unit prices of 2000 and 25000 crowns, and the quantity
  // 0 between them gives none.
  SyntheticUrsObject object = UrsObject(801, 34, "Škola"_cp);
  object.jkso3 = 5;
  object.jkso4 = 12;
  object.description = "Základní škola"_cp;
  object.zrn = 1000;
  object.hsvPsvMonHzs = {600, 300, 50, 50};
  object.measures = {1, 20, 130, 0, 0, 0};
  object.quantities = {500, 0, 40, 0, 0, 0};
  object.prices[2] = 333;
  object.prices[10] = 333;
  object.prices[40] = 333;
  return object;
}

// The result may be used as a temporary: GetItemData hands out a record that the caller owns and
// that outlives the catalogue.
TURS LoadUrsFolder(const TempDir& folder) { return TURS(TKXString(folder.Path().c_str())); }

// The % in the item name takes the index passed after it, so the loop reads the share of each
// element in turn.
double SumOfUrsShares(const TKXDataObject& item) {
  double sum = 0;
  for (std::uint16_t i = 0; i < kUrsElementCount; ++i) sum += const_cast<TKXDataObject&>(item).GetDouble("OP.%", i);
  return sum;
}

TEST(UrsCatalogueTest, AnObjectsDataMakeTheItemWithSharesSummingToHundred) {
  TempDir folder;
  SyntheticUrsFile file;
  file.title = "ÚRS 2026"_cp;
  file.units = {"kusů"_cp, "ks"};
  file.objects = {PricedObject()};
  folder.Write("urs1.dat", WriteUrsFile(file));
  const TURS urs = LoadUrsFolder(folder);
  ASSERT_EQ(urs.Count(), 1u);
  EXPECT_STREQ(urs.CatalogueTitle(0), "ÚRS 2026"_cp);
  EXPECT_STREQ(urs.CatalogueTitle(1), "");
  const std::unique_ptr<TKXDataObject> item = urs.GetItemData(0, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetByte("Typ"), 0);
  // The four JKSO parts joined: 801, 34, 5 and 12.
  EXPECT_EQ(AnsiString(item->GetString("JKSO")), "80134512");
  EXPECT_EQ(AnsiString(item->GetString("NAZEV")), "Škola"_cp);
  EXPECT_EQ(AnsiString(item->GetString("POPIS")), "Základní škola"_cp);
  EXPECT_EQ(item->GetDword("ZRN"), 1000000u);
  EXPECT_EQ(item->GetDouble("JC.#0"), 2000);
  EXPECT_TRUE(std::isnan(item->GetDouble("JC.#1"))) << "no quantity, no unit price";
  EXPECT_EQ(item->GetDouble("JC.#2"), 25000);
  EXPECT_EQ(item->GetByte("MJ.#2"), 130);
  EXPECT_EQ(item->GetDouble("MN.#0"), 500);
  EXPECT_EQ(item->GetDword("PC.#10"), 333000u);
  EXPECT_EQ(item->GetDword("PC.#0"), 0u);
  // The shares come out stepped to within 0.00005 of 100. The three priced elements end near
  // 33.3333 each, and those without a price must stay at exactly 0.
  EXPECT_LT(std::fabs(SumOfUrsShares(*item) - 100), 0.00005);
  for (std::uint16_t i = 0; i < kUrsElementCount; ++i) {
    if (i == 2 || i == 10 || i == 40)
      EXPECT_NEAR(item->GetDouble("OP.%", i), 33.3333, 0.0002) << i;
    else
      EXPECT_EQ(item->GetDouble("OP.%", i), 0) << i;
  }
  EXPECT_EQ(item->GetByte("ROCNIK"), 0);
  EXPECT_EQ(item->GetByte("KMCH"), 9) << "the record's defaults stay";
  // Codes from 128 on point into the file's own units, 128 being the first, so with two units 130
  // already gives an empty text. A lower code such as 59 has a built-in text that does not come
  // from the file.
  EXPECT_STREQ(urs.QuantityUnit(0, 128), "kusů"_cp);
  EXPECT_STREQ(urs.QuantityUnit(0, 129), "ks");
  EXPECT_STREQ(urs.QuantityUnit(0, 130), "") << "beyond the file's units";
  EXPECT_STREQ(urs.QuantityUnit(0, 255), "");
  EXPECT_STREQ(urs.QuantityUnit(0, 59), "bytů"_cp);
  EXPECT_STREQ(urs.UnitText(0, 0), "xxx");
  EXPECT_EQ(TURS::FirstItemIndex(), 0);
  // An index past the items or past the catalogues gives a null pointer, not an exception.
  EXPECT_FALSE(urs.GetItemData(0, 1));
  EXPECT_FALSE(urs.GetItemData(3, 0));
}

// Amounts are thousands of CZK: one past four million thousands makes no Dword of CZK and stays
// empty instead of wrapping round to a small price.
TEST(UrsCatalogueTest, AmountsNoDwordHoldsInCrownsStayEmpty) {
  TempDir folder;
  SyntheticUrsFile file;
  SyntheticUrsObject object = PricedObject();
  object.zrn = 5'000'000;
  // A Dword ends at 4294967295, so 4294967 thousand still fits as 4294967000, and 4294968 thousand
  // is the first amount that does not.
  object.prices[2] = 4'294'968;
  object.prices[10] = 4'294'967;
  file.objects = {object};
  folder.Write("urs1.dat", WriteUrsFile(file));
  const std::unique_ptr<TKXDataObject> item = LoadUrsFolder(folder).GetItemData(0, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetDword("ZRN"), kEmptyDword);
  EXPECT_EQ(item->GetDword("PC.#2"), kEmptyDword);
  EXPECT_EQ(item->GetDword("PC.#10"), 4'294'967'000u);
  EXPECT_EQ(ThuGridCellText(item.get(), 2, 3, true), "");
  // 5000000 thousand over 500 m3 gives 10000000 although the ZRN item itself is empty.
  EXPECT_EQ(item->GetDouble("JC.#0"), 10'000'000) << "the unit price is worked out in doubles";
}

TEST(UrsCatalogueTest, MeasureTextsByCode) {
  struct Case {
    std::uint8_t code;
    const char* label;
    const char* priceUnit;
  };
  // Several codes sit in pairs on either side of a change: 16 and 17 go from m3 to m2, 43 and 44
  // from m2 to m, 77 and 78 from ha to a plain amount, and 79 has no texts. 128 stands for the
  // units a file brings itself, which share one general label.
  const Case cases[] = {
      {0, "Prostor:", "Kč/m3"},
      {16, "Bezpečnostní rezerva:", "Kč/m3"},
      {17, "Plocha", "Kč/m2"},
      {43, "Osvětlovací zařízení", "Kč/m2"},
      {44, "Délka oplocení:", "Kč/m"},
      {61, "Počet strávníků:", "Kč"},
      {77, "Odvodněné plochy:", "Kč/ha"},
      {78, "Kapacita školy v žácích:", "Kč"},
      {79, "", ""},
      {128, "Množství:", "Kč"},
  };
  for (const Case& c : cases) {
    // The table is written in UTF-8 and TURS answers in code page 1250, so the expected text is
    // converted before comparing.
    EXPECT_STREQ(TURS::QuantityLabel(c.code), cp1250::FromUtf8(c.label).c_str()) << int(c.code);
    EXPECT_STREQ(TURS::PriceUnit(c.code), cp1250::FromUtf8(c.priceUnit).c_str()) << int(c.code);
  }
}

TEST(UrsCatalogueTest, SharesStepTowardsHundredOnlyWhereTheyCan) {
  struct Case {
    const char* what;
    std::vector<double> shares;
    bool changes;
  };
  const double nan = std::nan("");
  // A sum within 0.00005 of 100 is left alone: 99.99997 is off by 0.00003, while 99.9999 is off by
  // 0.0001 and gets stepped. Shares also stay as they are when none is above zero, when the sum is
  // not finite, or when it lies more than 100 away, as 200.5 does.
  const Case cases[] = {
      {"just below", {99.99997}, false},
      {"a tenth below", {33.3, 33.3, 33.3}, true},
      {"a tenth above", {50.05, 50.05}, true},
      {"half way", {49.9999, 50.0000}, true},
      {"nothing positive", {0, 0, -3}, false},
      {"not finite", {INFINITY, 10}, false},
      {"not a number", {nan, 10}, false},
      {"a share dropping out on the way down", {149.99, 0.00005}, true},
      {"more than 100 off", {200.5}, false},
      {"far off", {1e9}, false},
  };
  for (const Case& c : cases) {
    std::array<double, kUrsElementCount> shares{};
    std::copy(c.shares.begin(), c.shares.end(), shares.begin());
    const std::array<double, kUrsElementCount> before = shares;
    NormaliseUrsShares(shares);
    // NaN differs from itself, so two NaNs in the same place have to be counted as unchanged by
    // hand.
    const bool same = std::equal(shares.begin(), shares.end(), before.begin(),
                                 [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); });
    EXPECT_EQ(!same, c.changes) << c.what;
    if (c.changes) EXPECT_LT(std::fabs(std::accumulate(shares.begin(), shares.end(), 0.0) - 100), 0.00005) << c.what;
    // Elements that had no share must not receive a part of the correction.
    for (std::size_t i = c.shares.size(); i < kUrsElementCount; ++i) EXPECT_EQ(shares[i], 0) << c.what;
  }
}

TEST(UrsCatalogueTest, AnObjectWithoutZrnKeepsItsSharesAsRead) {
  TempDir folder;
  SyntheticUrsFile file;
  SyntheticUrsObject object = PricedObject();
  // The share is the price over ZRN, so 333 / 0 gives infinity and 0 / 0 gives NaN.
  // NormaliseUrsShares does not touch such values, and they reach the item.
  object.zrn = 0;
  file.objects = {object};
  folder.Write("urs.dat", WriteUrsFile(file));
  const std::unique_ptr<TKXDataObject> item = LoadUrsFolder(folder).GetItemData(0, 0);
  ASSERT_TRUE(item);
  EXPECT_TRUE(std::isinf(item->GetDouble("OP.#2")));
  EXPECT_TRUE(std::isnan(item->GetDouble("OP.#0")));
}

// Each row: "(" with the text for a group, ")" for a close, "id:text" for an entry, "." at the end.
std::string DescribeUrsTree(const std::vector<SelItem>& tree) {
  std::string out;
  for (const SelItem& item : tree) {
    if (item.id == kSelItemGroupStart) {
      // A group start carries -1 in place of a pointer to a second text, so alt_text must not be
      // read as a string there.
      EXPECT_EQ(reinterpret_cast<std::intptr_t>(item.alt_text), -1);
      out += std::string("(") + item.text + " ";
    } else if (item.id == kSelItemGroupEnd) {
      out += ") ";
    } else if (item.id == kSelItemEnd) {
      out += ".";
    } else {
      out += std::to_string(item.id) + ":" + item.text + " ";
    }
  }
  return out;
}

TEST(UrsCatalogueTest, JksoGroupsAndSubgroupsMakeTheTrees) {
  TempDir folder;
  SyntheticUrsFile file;
  // The tens digit of the second part picks the subgroup inside its group: 31 and 35 fall
  // together, 52 apart. The meaning depends on the group, as the thirties are schools under 801
  // and shops under 802. Group 700 has no name, yet its object is still listed under empty texts.
  file.objects = {UrsObject(801, 31, "a"), UrsObject(801, 35, "b"), UrsObject(801, 52, "c"), UrsObject(802, 30, "d"),
                  UrsObject(700, 0, "e")};
  folder.Write("urs.dat", WriteUrsFile(file));
  SyntheticUrsFile oneSubgroup;
  oneSubgroup.objects = {UrsObject(803, 60, "x"), UrsObject(803, 61, "y")};
  folder.Write("urs2.dat", WriteUrsFile(oneSubgroup));
  // The checks below rely on urs.dat being catalogue 0 and urs2.dat catalogue 1.
  const TURS urs = LoadUrsFolder(folder);
  const std::string school = "pro výuku a výchovu"_cp;
  const std::string shop = "pro obchod a společné stravování"_cp;
  const std::string sport = "pro tělovýchovu"_cp;
  EXPECT_EQ(DescribeUrsTree(urs.GetItemTree(0)), "(Budovy (" + school + " 0:a 1:b ) (" + sport + " 2:c ) ) (Haly (" +
                                                      shop + " 3:d ) ) ( ( 4:e ) ) .");
  // Here a subgroup's id is the index of its first object, so the ids skip from 0 to 2 over the
  // second school.
  EXPECT_EQ(DescribeUrsTree(urs.GetSubgroupSelItems(0)),
            "(Budovy 0:" + school + " 2:" + sport + " ) (Haly 3:" + shop + " ) ( 4: ) .");
  EXPECT_EQ(DescribeUrsTree(urs.GetItemTree(1)),
            "(Budovy pro bydlení (domky rodinné jednobytové 0:x 1:y ) ) ."_cp);
  const std::vector<SelItem> catalogues = urs.GetCatalogueSelItems();
  ASSERT_EQ(catalogues.size(), 3u);
  EXPECT_EQ(catalogues[1].id, 1u);
  EXPECT_EQ(catalogues[2].id, kSelItemEnd);
  // 255 picks the last catalogue and -1 its first item. ROCNIK then holds the index of the
  // catalogue found, 1, not the 255 asked for.
  const std::unique_ptr<TKXDataObject> last = urs.GetItemData(255, -1);
  ASSERT_TRUE(last);
  EXPECT_EQ(AnsiString(last->GetString("NAZEV")), "x");
  EXPECT_EQ(last->GetByte("ROCNIK"), 1);
}

TEST(UrsCatalogueTest, DamagedFilesAreRefusedAndDamagedDataGiveNothing) {
  SyntheticUrsFile file;
  file.units = {"ks"};
  file.objects = {PricedObject()};
  const std::string good = WriteUrsFile(file);
  // The layout gives the offsets of the fields to patch, so each patch damages one field of an
  // otherwise good file.
  const UrsFileLayout layout = UrsLayout(file);
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases;
  std::string newer = good;
  // The version word is at offset 38 and the title length, patched further down, follows it at 40.
  PatchWord(newer, 38, 2);
  cases.push_back({"version 2", newer});
  std::string length = good;
  PatchDword(length, 0, 33);
  cases.push_back({"signature length", length});
  std::string signature = good;
  signature[10] = 'x';
  cases.push_back({"signature", signature});
  std::string directory = good;
  PatchDword(directory, layout.directoryOffset, std::uint32_t(good.size() + 1));
  cases.push_back({"directory beyond the end", directory});
  std::string count = good;
  // Neither this count nor the unit count below can fit into the file, so both must be refused and
  // not taken as the number of entries to read.
  PatchDword(count, layout.itemCount, 0x10000000);
  cases.push_back({"item count", count});
  std::string units = good;
  PatchDword(units, layout.unitCount, 0xFFFFFFFF);
  cases.push_back({"unit count", units});
  std::string text = good;
  PatchDword(text, 40, 0xFFFFFFF0);
  cases.push_back({"title length", text});
  // These cuts all end before the first object's data, so the header or directory is incomplete;
  // the first one is an empty file.
  for (std::size_t cut = 0; cut < layout.data[0]; cut += 5) cases.push_back({"cut", good.substr(0, cut)});
  for (const Case& c : cases) {
    TempDir folder;
    const std::string path = folder.Write("URS.dat", c.bytes);
    try {
      LoadUrsFolder(folder);
      // ADD_FAILURE does not throw, so a file read by mistake is noted and the loop goes on with
      // the next case.
      ADD_FAILURE() << c.what << " was read";
    } catch (const EKXException& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << c.what << ": " << error.what();
    }
  }

  // From here the header and directory are whole, so loading succeeds. The damage is met when the
  // item is read, and GetItemData must then return null without throwing.
  std::vector<std::string> badData;
  std::string offset = good;
  PatchDword(offset, layout.dataOffsetFields[0], std::uint32_t(good.size() + 10));
  badData.push_back(offset);
  std::string description = good;
  PatchDword(description, layout.data[0], 0xFFFFFFFF);
  badData.push_back(description);
  for (std::size_t cut = layout.data[0]; cut < good.size(); cut += 11) badData.push_back(good.substr(0, cut));
  for (const std::string& bytes : badData) {
    TempDir folder;
    folder.Write("urs.dat", bytes);
    EXPECT_FALSE(LoadUrsFolder(folder).GetItemData(0, 0)) << bytes.size();
  }
}

TEST(UrsCatalogueTest, TheSharedCatalogueNeedsItsMarkerFile) {
  TempDir folder;
  OptionGroup(ogAdresar)->SetString("Adresar URS", folder.Path().c_str());
  SyntheticUrsFile file;
  file.objects = {PricedObject()};
  folder.Write("urs2025.dat", WriteUrsFile(file));
  // Both records start as true, so the test can see that the failed lookup clears the URS one and
  // leaves the other.
  RecordPricingCatalogues(true, true);
  EXPECT_EQ(GetUrsCatalogue(), nullptr);
  EXPECT_FALSE(IsUrsPricingAvailable());
  EXPECT_TRUE(IsRtsPricingAvailable()) << "the other catalogue's record stays";
  SyntheticUrsFile newer = file;
  newer.version = 2;
  const std::string refused = folder.Write("URS.dat", WriteUrsFile(newer));
  try {
    GetUrsCatalogue();
    ADD_FAILURE() << "a catalogue of a newer version was read";
  } catch (const EKXException& error) {
    EXPECT_NE(std::string(error.what()).find(refused), std::string::npos);
  }
  EXPECT_FALSE(IsUrsPricingAvailable());
  // The refusal is not remembered: after the file is replaced the next call reads the folder and
  // counts both URS.dat and urs2025.dat.
  folder.Write("URS.dat", WriteUrsFile(file));
  const TURS* urs = GetUrsCatalogue();
  ASSERT_NE(urs, nullptr);
  EXPECT_EQ(urs->Count(), 2u);
  EXPECT_TRUE(IsUrsPricingAvailable());
  EXPECT_EQ(GetUrsCatalogue(), urs);
  // The records are global, so they are cleared for tests that run later in the same process.
  RecordPricingCatalogues(false, false);
}

}  // namespace
