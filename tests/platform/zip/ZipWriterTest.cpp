/*
 * Writes ZIP archives with TZipWriter and checks them by reading them back, mostly with TZipReader
 * and once with the system's unzip as an independent reader. The tests cover entry names,
 * encryption with a password, replacing a file on disk and the names that are refused. The sample
 * text is the same on each run, so a failure can be repeated.
 */
#include "platform/zip/ZipWriter.h"

#include "TempDir.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Text that deflate cannot shrink to nothing, so that its bytes would show in a plain archive.
std::string ZipWriterSample(int size) {
  // The fixed seed gives the same letters each time, and the unsigned state wraps around by
  // design. The letter is taken from the bits above 16, as the low bits of such a generator repeat
  // after a short period.
  std::string text;
  unsigned state = 12345;
  while (int(text.size()) < size) {
    state = state * 1103515245u + 12345u;
    text += char('a' + (state >> 16) % 26);
  }
  return text;
}

// What `unzip -P password -p archive entry` prints, or "<failed>".
std::string UnzipEntry(const std::string& archive, const std::string& password, const std::string& entry) {
  // The single quotes keep the shell from expanding the $ in a password, so no argument may itself
  // hold a single quote.
  const std::string command = "unzip -qq -P '" + password + "' -p '" + archive + "' '" + entry + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "<failed>";
  std::string out;
  char chunk[4096];
  for (std::size_t read; (read = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, read);
  // Output counts only if unzip ends with 0; what it printed before failing is dropped.
  return pclose(pipe) == 0 ? out : "<failed>";
}

TEST(ZipWriterTest, EntriesKeepTheirOrderAndBytesUnderBareNames) {
  TZipWriter writer;
  const std::string big = ZipWriterSample(70000);
  // The writer cuts the folders off at both kinds of slash.
  writer.Add("/home/u/odhady/7-2019.pos", "pos");
  writer.Add("C:\\Temp\\7-2019.pdf", big);
  writer.Add("Dvořák.txt"_cp, "");
  TZipReader reader(writer.Bytes());
  ASSERT_EQ(reader.EntryCount(), 3);
  EXPECT_EQ(reader.EntryName(0), "7-2019.pos");
  EXPECT_EQ(reader.EntryName(1), "7-2019.pdf");
  EXPECT_EQ(reader.EntryName(2), "Dvořák.txt");  // stored in UTF-8
  EXPECT_EQ(reader.Extract(0, 100), "pos");
  EXPECT_EQ(reader.Extract(1, big.size()), big);
  EXPECT_EQ(reader.Extract(2, 100), "");
}

TEST(ZipWriterTest, AnArchiveWithAPasswordIsEncryptedAndReadOnlyWithIt) {
  const std::string secret = ZipWriterSample(3000);
  TZipWriter writer("k3Y!pass-Word_16");
  writer.Add("a.pdf", secret);
  const std::string archive = writer.Bytes();
  // The local header's first flag bit marks an encrypted entry; the text shows nowhere.
  ASSERT_EQ(archive.compare(0, 4, "PK\x03\x04"), 0);
  // The signature takes four bytes and the needed version two, so the flags start at byte 6.
  EXPECT_EQ(archive[6] & 1, 1);
  EXPECT_EQ(archive.find(secret.substr(0, 40)), std::string::npos);

  EXPECT_TRUE(TZipReader(archive, "k3Y!pass-Word_16").Extract(0, secret.size()) == secret);
  // One password is empty, the other wrong but as long as the right one.
  for (const std::string& password : {std::string(), std::string("wrong password!!")}) {
    TZipReader reader(archive, password);
    EXPECT_THROW(reader.Extract(0, secret.size()), EZipError) << "password " << password.size() << " long";
  }
  try {
    TZipReader(archive).Extract(0, secret.size());
    FAIL() << "read without the password";
  } catch (const EZipError& error) {
    EXPECT_EQ(error.Message(), "Heslo archivu ZIP není správné."_cp);
  }
}

TEST(ZipWriterTest, APasswordDoesNotCarryOverToTheNextArchive) {
  { TZipWriter first("first-password-1"); first.Add("a", "A"); first.Bytes(); }
  TZipWriter second;
  second.Add("b", "B");
  const std::string archive = second.Bytes();
  EXPECT_EQ(archive[6] & 1, 0);
  EXPECT_EQ(TZipReader(archive).Extract(0, 1), "B");
}

TEST(ZipWriterTest, ASavedArchiveOpensInUnzipWithItsPassword) {
  TempDir folder;
  const std::string pdf = ZipWriterSample(5000);
  TZipWriter writer("Ab3$efGh!jK5mn@P");
  writer.Add("sub/x.pdf", pdf);
  writer.Add("x.pdf.p7s", "signature");
  // The older file must be replaced whole, and the listing below shows that saving leaves no
  // second file beside it.
  folder.Write("x.zip", "an older file");
  writer.SaveTo(folder.File("x.zip"));
  EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"x.zip"});
  EXPECT_TRUE(UnzipEntry(folder.File("x.zip"), "Ab3$efGh!jK5mn@P", "x.pdf") == pdf);
  EXPECT_EQ(UnzipEntry(folder.File("x.zip"), "Ab3$efGh!jK5mn@P", "x.pdf.p7s"), "signature");
  EXPECT_EQ(UnzipEntry(folder.File("x.zip"), "not the password", "x.pdf.p7s"), "<failed>");
}

TEST(ZipWriterTest, BadNamesAndAnEmptyArchive) {
  TZipWriter writer;
  writer.Add("folder/a.txt", "1");
  // Names are compared without their folders, so both are "a.txt" and the second is a duplicate;
  // "folder/" leaves no name at all.
  EXPECT_THROW(writer.Add("other/a.txt", "2"), EZipError);
  EXPECT_THROW(writer.Add("folder/", "3"), EZipError);
  EXPECT_EQ(TZipReader(TZipWriter("pw").Bytes()).EntryCount(), 0);
}

}  // namespace
