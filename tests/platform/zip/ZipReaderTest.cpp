#include "platform/zip/ZipReader.h"

#include "ZipTesting.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZipReaderTest, ListsTheEntriesInTheirOrderAndExtractsOne) {
  TZipReader reader(ZipOf({{"a.txt", "alpha"}, {"data/b.json", std::string(70000, 'b')}}));
  ASSERT_EQ(reader.EntryCount(), 2);
  EXPECT_EQ(reader.EntryName(0), "a.txt");
  EXPECT_EQ(reader.EntryName(1), "data/b.json");
  EXPECT_EQ(reader.Extract(0, 5), "alpha");
  EXPECT_EQ(reader.Extract(1, 70000), std::string(70000, 'b'));
}

TEST(ZipReaderTest, AnEntryAboveTheLimitIsRefused) {
  TZipReader reader(ZipOf({{"big", std::string(1000, 'x')}}));
  try {
    reader.Extract(0, 999);
    FAIL() << "no error";
  } catch (const EZipError& error) {
    EXPECT_EQ(error.Message(), "Soubor v archivu ZIP je příliš velký."_cp);
  }
}

TEST(ZipReaderTest, AnEmptyArchiveHasNoEntries) {
  EXPECT_EQ(TZipReader(ZipOf({})).EntryCount(), 0);
  EXPECT_EQ(TZipReader(std::string()).EntryCount(), 0);
}

TEST(ZipReaderTest, BytesThatAreNoArchiveOrACutArchiveRaise) {
  EXPECT_THROW(TZipReader(std::string("not a zip at all")), EZipError);
  std::string cut = ZipOf({{"a.txt", std::string(5000, 'a')}});
  cut.resize(cut.size() / 2);
  EXPECT_THROW(TZipReader{cut}, EZipError);
}

TEST(ZipReaderTest, AnOutOfRangeEntryRaises) {
  TZipReader reader(ZipOf({{"a.txt", "a"}}));
  EXPECT_THROW(reader.EntryName(3), EZipError);
  EXPECT_THROW(reader.Extract(3, 10), EZipError);
}

}  // namespace
