/*
 * Exercises a package format that puts 31 bytes of marking in front of a password-protected zip
 * archive. Small helpers build local times, turn them into clock instants and print bytes as hex,
 * so expectations can be written as calendar dates and hex strings. The key row follows from the
 * current time, so a test that constructs a writer pins the clock first. The finished archive is
 * opened twice, by the program's own zip reader and by the external unzip, so that the two
 * readings have to agree.
 */
#include "services/banks/bh/XdePackage.h"

#include "TempDir.h"
#include "platform/rtl/system/Clock.h"
#include "platform/zip/ZipReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

namespace {

QDateTime XdeLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// The instant goes through epoch milliseconds, so it stands for the same local wall time in
// whatever zone the tests run.
rtl_clock::TimePoint XdeInstant(const QDateTime& local) {
  return rtl_clock::TimePoint(std::chrono::milliseconds(local.toMSecsSinceEpoch()));
}

// The unsigned loop variable keeps bytes from 0x80 up from being printed sign-extended, and four
// chars hold the longest piece: a space, two digits and the terminator.
std::string XdeHex(const std::string& bytes) {
  std::string text;
  char byte[4];
  for (unsigned char c : bytes) {
    std::snprintf(byte, sizeof byte, text.empty() ? "%02X" : " %02X", c);
    text += byte;
  }
  return text;
}

// Whether `unzip -P` takes the entry out of the archive with exactly the bytes expected. The
// password goes only to unzip's arguments, never to the test's output.
bool XdeUnzipGives(const std::string& archive, const std::string& password, const std::string& entry,
                   const std::string& expected) {
  // -p sends the entry's bytes to stdout, while -qq and the discarded stderr keep messages from
  // mixing with them.
  const std::string command = "unzip -qq -P '" + password + "' -p '" + archive + "' '" + entry + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::string out;
  char chunk[4096];
  for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, read);
  // pclose stands first in the condition, so the child is waited for even when the bytes differ. A
  // failed extraction shows in its exit status.
  return pclose(pipe) == 0 && out == expected;
}

TEST(XdePackageTest, TheKeyTableHoldsFifteenRowsWithDistinctPrintablePasswords) {
  const auto& table = XdeKeyTable();
  ASSERT_EQ(table.size(), 15u);
  std::set<std::string> passwords;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].index, int(i) + 1);
    EXPECT_EQ(table[i].password.size(), 16u) << "row " << i + 1;
    for (char c : table[i].password) {
      EXPECT_TRUE(c > ' ' && c < 127) << "row " << i + 1;
    }
    passwords.insert(table[i].password);
    // Neighbouring windows share their border, which leaves no gap between rows. The shared moment
    // lies in both, and the lookup gives it to the earlier row.
    if (i > 0) {
      EXPECT_EQ(table[i].validFrom, table[i - 1].validTo) << "row " << i + 1;
    }
  }
  EXPECT_EQ(passwords.size(), 15u);
  EXPECT_EQ(table.front().validFrom, XdeLocal(1990, 1, 1));
  EXPECT_EQ(table.back().validTo, XdeLocal(2100, 12, 31));
}

// Both ends of a window belong to it: midnight on 1 October 2021 still gives row 14 and one second
// later gives row 15. Before the first window and after the last one the lookup returns null,
// which the loop turns into 0, an index no row has.
TEST(XdePackageTest, TheKeyForATimeIsTheFirstWindowHoldingIt) {
  const struct {
    QDateTime when;
    int index;  // 0: no key
  } cases[] = {
      {XdeLocal(2021, 10, 1), 14},         {XdeLocal(2021, 10, 1, 0, 0, 1), 15},
      {XdeLocal(2018, 7, 1), 1},           {XdeLocal(2018, 7, 1, 0, 0, 1), 2},
      {XdeLocal(2019, 5, 15, 10), 5},      {XdeLocal(2024, 3, 1), 15},
      {XdeLocal(1990, 1, 1), 1},           {XdeLocal(1989, 12, 31), 0},
      {XdeLocal(1989, 12, 31, 23, 59, 59), 0}, {XdeLocal(2100, 12, 31), 15},
      {XdeLocal(2100, 12, 31, 0, 0, 1), 0},
  };
  for (const auto& c : cases) {
    const XdeKeyRow* row = XdeKeyForDate(c.when);
    EXPECT_EQ(row ? row->index : 0, c.index) << c.when.toString(Qt::ISODate).toStdString();
  }
}

TEST(XdePackageTest, APackagePasswordComesOnlyFromARowWithTheIndex) {
  for (int index : {0, -1, 16, 1000}) EXPECT_TRUE(XdePackagePassword(index).empty()) << index;
  // Compared inside EXPECT_TRUE, so a failure prints the index and not the two passwords.
  for (const XdeKeyRow& row : XdeKeyTable()) EXPECT_TRUE(XdePackagePassword(row.index) == row.password) << row.index;
}

// After the 22 characters of the name come one byte 1A, the key index and the archive length, both
// as four bytes with the lowest first. 700 is 0x2BC and so reads BC 02 00 00; 22 + 1 + 4 + 4 gives
// the 31 bytes before the archive.
TEST(XdePackageTest, TheHeaderNamesTheKeyAndTheArchiveLength) {
  const struct {
    int key;
    std::size_t archiveSize;
    const char* header;
  } cases[] = {
      {15, 700, "1A 0F 00 00 00 BC 02 00 00"},
      {12, 1234, "1A 0C 00 00 00 D2 04 00 00"},
      {1, 0, "1A 01 00 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    const std::string archive(c.archiveSize, 'z');
    const std::string package = XdePackageBytes(c.key, archive);
    EXPECT_EQ(package.size(), 31 + c.archiveSize);
    EXPECT_EQ(package.substr(0, 22), "XDEDataExchangePackage");
    EXPECT_EQ(XdeHex(package.substr(22, 9)), c.header);
    EXPECT_EQ(package.substr(31), archive);
  }
}

TEST(XdePackageTest, AWrittenPackageHoldsOnlyItsEntriesUnderTheKeyOfItsTime) {
  // The clock must be fixed before the writer is constructed, because the key is already chosen
  // when KeyIndex is asked. 15 May 2019 lies in row 5.
  rtl_clock::FixedTime time(XdeInstant(XdeLocal(2019, 5, 15, 10)));
  TempDir folder;
  // An older file under the target name makes SaveTo prove that it replaces the content.
  folder.Write("7-2019.xde", "an older package");
  TXdePackageWriter writer;
  EXPECT_EQ(writer.KeyIndex(), 5);
  const std::string pdf(20000, 'p');
  writer.Add(folder.File("7-2019.pos"), "pos bytes");
  writer.Add(folder.File("7-2019.pos.p7s"), "pos signature");
  // An entry is named by the last part of its path, and its bytes are passed in, so the folder
  // named here need not exist.
  writer.Add("/elsewhere/7-2019.pdf", pdf);
  writer.Add("7-2019.pdf.p7s", "pdf signature");
  writer.SaveTo(folder.File("7-2019.xde"));
  // Neither the added entries nor a temporary file may remain beside the package.
  EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"7-2019.xde"});

  const std::string package = ReadFileBytes(folder.File("7-2019.xde"));
  ASSERT_GT(package.size(), 31u);
  const std::string archive = package.substr(31);
  EXPECT_EQ(XdeHex(package.substr(22, 5)), "1A 05 00 00 00");
  // Wrapping the extracted archive again must give the same bytes, which also proves the length
  // field of the written package.
  EXPECT_EQ(XdePackageBytes(5, archive), package);

  TZipReader reader(archive, XdePackagePassword(5));
  const char* names[] = {"7-2019.pos", "7-2019.pos.p7s", "7-2019.pdf", "7-2019.pdf.p7s"};
  ASSERT_EQ(reader.EntryCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reader.EntryName(i), names[i]);
  EXPECT_EQ(reader.Extract(2, pdf.size()), pdf);
  EXPECT_THROW(TZipReader(archive, XdePackagePassword(4)).Extract(0, 100), EZipError);

  // unzip gets the bare archive without the 31 leading bytes. It is written only now because the
  // folder listing above expects a single file.
  const std::string zip = folder.Write("7-2019.zip", archive);
  EXPECT_TRUE(XdeUnzipGives(zip, XdePackagePassword(5), "7-2019.pdf", pdf));
  EXPECT_TRUE(XdeUnzipGives(zip, XdePackagePassword(5), "7-2019.pos.p7s", "pos signature"));
}

// 1985 lies before the first window, which starts in 1990, so the constructor itself throws and no
// writer exists without a key.
TEST(XdePackageTest, NoPackageIsStartedOutsideEveryKeyWindow) {
  rtl_clock::FixedTime time(XdeInstant(XdeLocal(1985, 6, 1, 12)));
  EXPECT_THROW(TXdePackageWriter(), EXdePackageError);
}

}  // namespace
