#include "platform/zip/ZipReader.h"

#include "ZipTesting.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipWriter.h"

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

// One entry written byte by byte, stored unless the method says otherwise (97 is WavPack), so that a test can give it a method
// or a checksum that no writer would.
std::string StoredZipEntry(const std::string& name, const std::string& content, std::uint16_t method,
                           std::uint32_t crc) {
  auto put16 = [](std::string& out, std::uint32_t value) {
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
  };
  auto put32 = [&](std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
  };
  auto common = [&](std::string& out) {
    put16(out, 20);  // version needed
    put16(out, 0);   // flags
    put16(out, method);
    put32(out, 0);  // time and date
    put32(out, crc);
    put32(out, std::uint32_t(content.size()));
    put32(out, std::uint32_t(content.size()));
    put16(out, std::uint32_t(name.size()));
    put16(out, 0);  // extra field
  };
  std::string zip = "PK\x03\x04";
  common(zip);
  zip += name + content;
  const std::uint32_t directory = std::uint32_t(zip.size());
  zip += "PK\x01\x02";
  put16(zip, 20);  // version made by
  common(zip);
  put16(zip, 0);  // comment
  put16(zip, 0);  // disk
  put16(zip, 0);  // internal attributes
  put32(zip, 0);  // external attributes
  put32(zip, 0);  // local header's offset
  zip += name;
  const std::uint32_t directorySize = std::uint32_t(zip.size()) - directory;
  zip += "PK\x05\x06";
  put32(zip, 0);
  put16(zip, 1);
  put16(zip, 1);
  put32(zip, directorySize);
  put32(zip, directory);
  put16(zip, 0);
  return zip;
}

// The callers answer each cause of a failed entry with a text of their own, so the reader
// names it rather than calling every failure damage.
TEST(ZipReaderTest, EachFailureOfAnEntryIsNamed) {
  auto encrypted = [](const std::string& password) {
    TZipWriter writer(password);
    writer.Add("a.pdf", std::string(500, 'p'));
    return writer.Bytes();
  };
  struct Case {
    const char* what;
    std::string archive;
    std::string password;
    TZipFailure failure;
  };
  const Case cases[] = {
      {"wrong password", encrypted("spravne-heslo"), "jine-heslo", TZipFailure::WrongPassword},
      {"no password", encrypted("spravne-heslo"), "", TZipFailure::WrongPassword},
      {"checksum", StoredZipEntry("a.txt", "obsah", 0, 0x12345678u), "", TZipFailure::CrcMismatch},
      {"method", StoredZipEntry("a.txt", "obsah", 97, 0), "", TZipFailure::UnsupportedMethod},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TZipReader reader(c.archive, c.password);
    try {
      reader.Extract(0, 100000);
      ADD_FAILURE() << "no error";
    } catch (const EZipError& error) {
      EXPECT_EQ(error.Failure(), c.failure) << error.Message();
    }
  }
  EXPECT_EQ(TZipReader(encrypted("spravne-heslo"), "spravne-heslo").Extract(0, 500), std::string(500, 'p'));
  // One wrong password in 256 passes the format's one-byte check and garbles the entry; among
  // 4000 wrong passwords some do (all but certainly), and each is still named a wrong password.
  const std::string archive = encrypted("spravne-heslo");
  for (int attempt = 0; attempt < 4000; ++attempt) {
    try {
      TZipReader(archive, "jine-heslo-" + std::to_string(attempt)).Extract(0, 100000);
      ADD_FAILURE() << "attempt " << attempt << " read the entry";
      break;
    } catch (const EZipError& error) {
      if (error.Failure() == TZipFailure::WrongPassword) continue;
      ADD_FAILURE() << "attempt " << attempt << ": " << error.Message();
      break;
    }
  }
  try {
    TZipReader(ZipOf({{"big", std::string(1000, 'x')}})).Extract(0, 10);
    ADD_FAILURE() << "no error";
  } catch (const EZipError& error) {
    EXPECT_EQ(error.Failure(), TZipFailure::TooLarge);
  }
}

}  // namespace
