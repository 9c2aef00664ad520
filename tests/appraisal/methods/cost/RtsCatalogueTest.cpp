/*
 * Checks reading of RTS price catalogues and their use by a cost method. Most tests build a
 * synthetic file in memory, write it to a temporary folder, load the folder as a TRTS and ask it
 * for prices, shares, names or the object tree. Catalogues and objects are addressed by index, and
 * a number outside the tables yields an empty result, whereas a damaged file throws. The last test
 * goes through the shared catalogue, whose state carries over from step to step.
 */
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"

#include "core/data/KXDataObject.h"
#include "core/errors/KXException.h"
#include "appraisal/document/cost/CostCatalogueServices.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/PriceCatalogueWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

SyntheticRtsObject RtsObject(std::uint8_t level, const std::string& name) {
  SyntheticRtsObject object;
  object.level = level;
  object.name = name;
  object.jkso = "801.1";
  return object;
}

// One object priced 12345 in column 9 with a share of 7.7 % for every element.
SyntheticRtsFile PricedFile() {
  // Prices stand in ten columns, of which 0 to 8 can be named and column 9 is the undefined one.
  // Shares are kept in tenths of a percent, so 77 means 7.7 %. Only column 9 gets shares here,
  // which is why column 0 reads as 0 later.
  SyntheticRtsFile file;
  file.title = "RTS 2026/I";
  SyntheticRtsObject object = RtsObject(0, "Rodinný dům"_cp);
  object.prices[kRtsUndefinedColumn] = 12345;
  object.prices[0] = 9000;
  object.prices[2] = 11000;
  object.unit = 0;
  object.shareTable = 0;
  file.objects.push_back(object);
  file.shareTables.push_back(RtsShareTable(kRtsUndefinedColumn, 77));
  file.columnNames = {"zděné", "", "dřevěné", "", "", "", "", "", ""};
  // The names are written above as UTF-8 and must be in code page 1250, like the other texts of
  // the file, before they are written.
  for (std::string& name : file.columnNames) name = cp1250::FromUtf8(name);
  return file;
}

TRTS LoadRtsFolder(const TempDir& folder) { return TRTS(TKXString(folder.Path().c_str())); }

TEST(RtsCatalogueTest, ColumnNinePricesAndSharesMakeTheItem) {
  TempDir folder;
  folder.Write("rts1.dat", WriteRtsFile(PricedFile()));
  const TRTS rts = LoadRtsFolder(folder);
  ASSERT_EQ(rts.Count(), 1u);
  EXPECT_EQ(rts.Item(0).title, "RTS 2026/I");
  const std::unique_ptr<TKXDataObject> item = rts.GetItemData(0, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetByte("Typ"), 1);
  EXPECT_EQ(item->GetDword("INDEX"), 0u);
  EXPECT_EQ(item->GetDouble("JC.#0"), 12345);
  EXPECT_EQ(item->GetByte("MJ.#0"), 0);
  EXPECT_EQ(AnsiString(item->GetString("JEDNOTKA")), "m3");
  for (std::uint16_t i : {0, 30, 58}) {
    EXPECT_DOUBLE_EQ(item->GetDouble("OP.%", i), 7.7);
    // 12345 * 7.7 % = 950.565, and the fraction is dropped, not rounded.
    EXPECT_EQ(item->GetDword("PC.%", i), 950u);
  }
  EXPECT_EQ(item->GetDouble("U CENA"), 12345);
  EXPECT_EQ(AnsiString(item->GetString("NAZEV")), "Rodinný dům"_cp);
  EXPECT_EQ(AnsiString(item->GetString("JKSO")), "801.1");
  EXPECT_EQ(item->GetByte("ROCNIK"), 0);
  EXPECT_EQ(item->GetByte("KMCH"), 9) << "the record's defaults stay";
  // An object or a catalogue past the end gives no item instead of an exception.
  EXPECT_FALSE(rts.GetItemData(0, 1));
  EXPECT_FALSE(rts.GetItemData(1, 0));

  EXPECT_EQ(rts.UnitPrice(0, 0, 2), 11000u);
  EXPECT_EQ(rts.UnitPrice(0, 0, 10), 0u);
  EXPECT_EQ(rts.VolumeShares(0, 0, kRtsUndefinedColumn)[58], 77);
  EXPECT_EQ(rts.VolumeShares(0, 0, 0)[0], 0);
  EXPECT_EQ(rts.GetKmchNames(0, 0)[2], "dřevěné"_cp);
  EXPECT_EQ(rts.FirstPriceColumn(0, 0), 0);
  const std::vector<SelItem> columns = rts.GetKmchSelItems(0, 0);
  // The selection offers the named columns 0 and 2, then column 9 under a fixed text, then the end
  // marker. Unnamed columns are left out, so a position in this list is not a column number and
  // the id has to be used.
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[0].id, 0u);
  EXPECT_STREQ(columns[1].text, "dřevěné"_cp);
  EXPECT_EQ(columns[1].image_index, kSelItemNoImage);
  EXPECT_EQ(columns[2].id, 9u);
  EXPECT_STREQ(columns[2].text, "Neurčeno"_cp);
  EXPECT_EQ(columns[3].id, kSelItemEnd);
}

TEST(RtsCatalogueTest, FilesTakeTheirIndexFromTheNameOrderWhateverTheirCase) {
  TempDir folder;
  SyntheticRtsFile second = PricedFile();
  second.title = "druhý"_cp;
  second.objects.push_back(RtsObject(1, "Hala"));
  // A plain byte comparison would put the capitals of RTS2.DAT before rts1.dat. The expected order
  // ignores case, and a file with another prefix is not opened as a catalogue.
  folder.Write("RTS2.DAT", WriteRtsFile(second));
  folder.Write("rts1.dat", WriteRtsFile(PricedFile()));
  folder.Write("urs.dat", "not a catalogue");
  const TRTS rts = LoadRtsFolder(folder);
  ASSERT_EQ(rts.Count(), 2u);
  EXPECT_EQ(rts.Item(1).title, "druhý"_cp);
  // A catalogue number past the end falls back to the last catalogue, and object -1 falls back to
  // its first object, although this file holds two.
  const std::unique_ptr<TKXDataObject> last = rts.GetItemData(255, -1);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->GetByte("ROCNIK"), 1);
  EXPECT_EQ(last->GetDword("INDEX"), 0u);
  const std::vector<SelItem> catalogues = rts.GetCatalogueSelItems();
  ASSERT_EQ(catalogues.size(), 3u);
  EXPECT_EQ(catalogues[1].id, 1u);
  EXPECT_STREQ(catalogues[1].text, "druhý"_cp);
  EXPECT_EQ(catalogues[2].id, kSelItemEnd);
}

// Each row: a leaf or group as "id:text", "(" for a group, ")" for a close, "." for the end.
std::string DescribeRtsTree(const std::vector<SelItem>& tree) {
  std::string out;
  for (const SelItem& item : tree) {
    if (item.id == kSelItemGroupStart)
      out += "(" + std::to_string(reinterpret_cast<std::uintptr_t>(item.alt_text)) + ":" + item.text + " ";
    else if (item.id == kSelItemGroupEnd)
      out += ") ";
    else if (item.id == kSelItemEnd)
      out += ".";
    else
      out += std::to_string(item.id) + ":" + item.text + " ";
  }
  return out;
}

TEST(RtsCatalogueTest, LevelsMakeTheTreeAndTheStartingObject) {
  struct Case {
    std::vector<std::uint8_t> levels;
    const char* tree;
    std::int32_t lastAscending;
  };
  // An object becomes a group when the next one lies deeper, and each step back up closes one
  // group. After the last object its level plus one closes follow: levels 0, 1 end with two. An
  // empty file has only the end marker. The last number is the index where the first unbroken
  // descent from the top stops, or -1 without objects.
  const Case cases[] = {
      {{0, 1, 2, 1, 0}, "(0:a (1:b 2:c ) 3:d ) 4:e ) .", 2},
      {{0, 1, 2, 1}, "(0:a (1:b 2:c ) 3:d ) ) .", 2},
      {{0, 0}, "0:a 1:b ) .", 0},
      {{0, 1}, "(0:a 1:b ) ) .", 1},
      {{}, ".", -1},
  };
  for (const Case& c : cases) {
    TempDir folder;
    SyntheticRtsFile file;
    for (std::size_t i = 0; i < c.levels.size(); ++i)
      file.objects.push_back(RtsObject(c.levels[i], std::string(1, char('a' + i))));
    folder.Write("rts.dat", WriteRtsFile(file));
    const TRTS rts = LoadRtsFolder(folder);
    EXPECT_EQ(DescribeRtsTree(rts.GetItemTree(0)), c.tree);
    EXPECT_EQ(rts.LastAscendingIndex(0), c.lastAscending);
  }
}

// Limits the files should keep but need not: what breaks them reads as "nothing there".
TEST(RtsCatalogueTest, NumbersBeyondTheFilesTablesReadAsNone) {
  TempDir folder;
  SyntheticRtsFile file = PricedFile();
  SyntheticRtsObject noTable = RtsObject(0, "bez tabulky");
  // 70000 does not fit 16 bits, so this also shows that prices are read at full width.
  noTable.prices[kRtsUndefinedColumn] = 70000;
  SyntheticRtsObject beyond = RtsObject(0, "mimo");
  // The file has one share table and one group of names, both with index 0, so index 1 is the
  // first one beyond them.
  beyond.shareTable = 1;
  beyond.nameGroup = 1;
  beyond.unit = 7;
  beyond.prices = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  SyntheticRtsObject lowByte = RtsObject(0, "nízký bajt"_cp);
  // Only the low byte counts for both numbers: 0x100 refers to table 0 and 0x102 to unit 2, which
  // is "m".
  lowByte.shareTable = 0x100;
  lowByte.unit = 0x102;
  file.objects.push_back(noTable);
  file.objects.push_back(beyond);
  file.objects.push_back(lowByte);
  folder.Write("rts.dat", WriteRtsFile(file));
  const TRTS rts = LoadRtsFolder(folder);
  const std::unique_ptr<TKXDataObject> plain = rts.GetItemData(0, 1);
  EXPECT_EQ(plain->GetDouble("JC.#0"), 70000);
  EXPECT_TRUE(std::isnan(plain->GetDouble("OP.#0")));
  // An element price that cannot be worked out is stored as the largest DWORD, so it is not
  // mistaken for a price of 0.
  EXPECT_EQ(plain->GetDword("PC.#0"), 0xFFFFFFFFu);
  EXPECT_EQ(rts.VolumeShares(0, 1, 9), (std::array<std::uint16_t, kRtsElementCount>{}));
  EXPECT_EQ(rts.FirstPriceColumn(0, 1), 9) << "no column is priced";

  const std::unique_ptr<TKXDataObject> broken = rts.GetItemData(0, 2);
  EXPECT_TRUE(std::isnan(broken->GetDouble("OP.#0")));
  EXPECT_EQ(broken->GetByte("MJ.#0"), kRtsNoUnit);
  EXPECT_EQ(AnsiString(broken->GetString("JEDNOTKA")), "");
  EXPECT_EQ(rts.GetKmchNames(0, 2), (std::array<AnsiString, kRtsNamedColumns>{}));
  EXPECT_EQ(rts.GetKmchSelItems(0, 2).size(), 2u) << "only \"Neurčeno\" and the end";
  // Every column has a price here, but without names none can be offered, so the undefined column
  // is the answer.
  EXPECT_EQ(rts.FirstPriceColumn(0, 2), 9);

  const std::unique_ptr<TKXDataObject> low = rts.GetItemData(0, 3);
  EXPECT_DOUBLE_EQ(low->GetDouble("OP.#0"), 7.7) << "table 0x100 is table 0";
  EXPECT_EQ(AnsiString(low->GetString("JEDNOTKA")), "m");
}

TEST(RtsCatalogueTest, AnElementPriceNoDwordHoldsStaysEmpty) {
  TempDir folder;
  SyntheticRtsFile file;
  SyntheticRtsObject object = RtsObject(0, "věž"_cp);
  object.prices[kRtsUndefinedColumn] = 4000000000u;
  object.shareTable = 0;
  file.objects.push_back(object);
  file.shareTables.push_back(RtsShareTable(kRtsUndefinedColumn, 60000));
  // The share table is flat, one run of price columns for each element, so this sets element 1 in
  // column 9 to 0.1 %.
  file.shareTables[0][1 * kRtsPriceColumns + kRtsUndefinedColumn] = 1;
  folder.Write("rts.dat", WriteRtsFile(file));
  const std::unique_ptr<TKXDataObject> item = LoadRtsFolder(folder).GetItemData(0, 0);
  EXPECT_DOUBLE_EQ(item->GetDouble("OP.#0"), 6000);
  // 4000000000 * 6000 % is 240000000000, far above the DWORD limit of 4294967295, so the price
  // stays empty while the share is still given. Element 1 shows the ordinary case: 0.1 % makes
  // 4000000.
  EXPECT_EQ(item->GetDword("PC.#0"), 0xFFFFFFFFu);
  EXPECT_EQ(item->GetDword("PC.#1"), 4000000u);
}

TEST(RtsCatalogueTest, DamagedFilesAreRefusedNamingTheFile) {
  const SyntheticRtsFile file = PricedFile();
  const std::string good = WriteRtsFile(file);
  // The first object record starts eight bytes after the names end, and its first field is the
  // JKSO length. The patches below count from these two places, so they depend on the layout that
  // WriteRtsFile produces.
  const std::size_t recordStart = RtsNamesEndOffset(file) + 8;
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases;
  std::string signature = good;
  // Every case damages its own copy of the good file in a single place, so a refusal can be traced
  // to that one check.
  signature[4] = 'X';
  cases.push_back({"signature", signature});
  std::string longText = good;
  PatchDword(longText, recordStart, 0x7FFFFFFF);
  cases.push_back({"JKSO length beyond the file", longText});
  std::string backwards = good;
  PatchDword(backwards, RtsNamesEndOffset(file), std::uint32_t(recordStart));
  cases.push_back({"name block ending before the records", backwards});
  std::string fewNames = good;
  PatchWord(fewNames, RtsNamesEndOffset(file) - 6, 2);
  cases.push_back({"more objects than the file holds", fewNames});
  SyntheticRtsFile shortNames = file;
  shortNames.columnNames.resize(4);
  std::string fewTexts = WriteRtsFile(shortNames);
  std::size_t textBytes = 0;
  for (const std::string& name : shortNames.columnNames) textBytes += name.size() + 1;
  // The column names close the file, each taking one byte more than its text, and the word before
  // them is their count. Setting it to 1 contradicts the four names that were written.
  PatchWord(fewTexts, fewTexts.size() - textBytes - 2, 1);
  cases.push_back({"fewer column names than groups", fewTexts});
  // Cuts the file at every seventh length, starting with an empty file, so that the end falls
  // inside many different fields.
  for (std::size_t length = 0; length < good.size(); length += 7) cases.push_back({"cut", good.substr(0, length)});
  for (const Case& c : cases) {
    TempDir folder;
    const std::string path = folder.Write("rtsBAD.dat", c.bytes);
    try {
      LoadRtsFolder(folder);
      ADD_FAILURE() << c.what << " was read";
    } catch (const EKXException& error) {
      // The message must carry the full path, because a folder can hold several catalogues and the
      // user has to know which one is damaged.
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << c.what << ": " << error.what();
    }
  }
}

// The shared catalogue and what a new cost method learns of it, in one run of the program.
TEST(RtsCatalogueTest, TheSharedCatalogueNeedsItsMarkerFile) {
  TempDir folder;
  // The shared catalogue finds its folder through the options, so these must be set before
  // availability is first recorded.
  OptionGroup(ogAdresar)->SetString("Adresar RTS", folder.Path().c_str());
  OptionGroup(ogAdresar)->SetString("Adresar URS", folder.Path().c_str());
  InstallPriceCatalogues();
  SyntheticRtsFile first;
  first.objects = {RtsObject(0, "a"), RtsObject(1, "b"), RtsObject(1, "c")};
  first.objects[1].prices[4] = 10;
  first.columnNames = {"", "", "", "", "nosná", "", "", "", ""};
  folder.Write("rts0.dat", WriteRtsFile(first));
  // Availability is recorded at this call and is not followed on the disk, so the test repeats it
  // after each change of the files. rts0.dat alone is not enough: without RTSBrno.dat there is no
  // shared catalogue.
  RecordPriceCatalogueAvailability();
  EXPECT_FALSE(IsRtsPricingAvailable());
  EXPECT_EQ(GetRtsCatalogue(), nullptr);
  EXPECT_FALSE(QueryRtsStartingPosition());
  EXPECT_EQ(RtsFirstPriceColumn(0, 0), 9);

  const std::string damaged = folder.Write("RTSBrno.dat", "Datový soubor"_cp);
  RecordPriceCatalogueAvailability();
  EXPECT_TRUE(IsRtsPricingAvailable()) << "the file is there";
  // Recording looks only at whether the file exists. The first real reading happens in this query,
  // which swallows the error, returns no position and withdraws the availability. GetRtsCatalogue,
  // in contrast, throws.
  EXPECT_FALSE(QueryRtsStartingPosition()) << "a new cost method starts without a position";
  EXPECT_FALSE(IsRtsPricingAvailable()) << "the damaged catalogue is not offered";
  try {
    GetRtsCatalogue();
    ADD_FAILURE() << "a damaged catalogue was read";
  } catch (const EKXException& error) {
    EXPECT_NE(std::string(error.what()).find(damaged), std::string::npos);
  }

  folder.Write("RTSBrno.dat", WriteRtsFile(PricedFile()));
  RecordPriceCatalogueAvailability();
  EXPECT_TRUE(IsRtsPricingAvailable());
  EXPECT_FALSE(IsUrsPricingAvailable());
  const TRTS* rts = GetRtsCatalogue();
  ASSERT_NE(rts, nullptr);
  EXPECT_EQ(rts->Count(), 2u) << "the marker file is a catalogue too";
  // A second call returns the same object, so the files are not loaded again for each caller.
  EXPECT_EQ(GetRtsCatalogue(), rts);
  const std::optional<RtsStartingPosition> start = QueryRtsStartingPosition();
  ASSERT_TRUE(start);
  // The levels 0, 1, 1 stop rising at object 1, which gives the position. Its only price is in
  // column 4, which also has a name, so that column is the starting one.
  EXPECT_EQ(start->position, 1u) << "catalogue 0 is rts0.dat";
  EXPECT_EQ(start->priceColumn, 4);
  // The query is registered for the whole program, so it is taken out again to keep it from
  // answering in tests that run later.
  SetRtsStartingPositionQuery(nullptr);
}

}  // namespace
