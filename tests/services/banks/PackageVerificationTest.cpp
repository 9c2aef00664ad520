/*
 * Checks how a signed .xde package is unpacked and verified, and which files that leaves on the
 * disk. The fixture builds packages in memory, Put writes them into a temporary folder, and
 * VerifyPackage gets the path. Success must leave the PDF and POS beside the package, failure only
 * an .err file with the message. For this reason the tests compare the whole content of the folder
 * as well as the result.
 */
#include "services/banks/bh/packages/PackageVerification.h"
#include "services/banks/bh/packages/XdePackageReader.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/SignedPackageFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The entry name starts at BH2 inside the file name and keeps the extension; a name without BH2 is
// taken whole. The output path keeps what stands before BH2 and swaps the extension, or appends
// one when the last part has none: the dot in odhad.v2 belongs to the folder and is not cut.
TEST(XdePackageNamesTest, EntriesAreNamedFromBh2OnAndOutputsAfterThePackage) {
  struct Case {
    const char* package;
    const char* base;
    const char* pdf;
  };
  const Case cases[] = {
      {"/data/2023-0815BH2abc.xde", "BH2abc.xde", "/data/2023-0815BH2abc.pdf"},
      {"/data/BH2abc.xde", "BH2abc.xde", "/data/BH2abc.pdf"},
      {"C:\\Posta\\Praha-BH2-17.xde", "BH2-17.xde", "C:\\Posta\\Praha-BH2-17.pdf"},
      {"/data/odhad.v2/balicek", "balicek", "/data/odhad.v2/balicek.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.package);
    EXPECT_EQ(XdeEntryBaseName(c.package), c.base);
    EXPECT_EQ(XdeSiblingPath(c.package, ".pdf"), c.pdf);
  }
}

// Every file the check leaves in the package's folder, with the package itself.
class PackageVerification : public SignedPackageFixture {
 protected:
  std::string Put(const std::string& name, const std::string& bytes) const { return folder_.Write(name, bytes); }
  std::set<std::string> Left() const { return FilesIn(folder_.Path()); }
  // Reads the raw bytes, so a line end after the message would make the comparison fail.
  std::string Error(const std::string& name) const { return ReadFileBytes(folder_.File(name)); }
};

TEST_F(PackageVerification, APackageSignedByOneCertificateGivesItsPdfAndPosBesideIt) {
  MakeSigner("jan", "/C=CZ/O=Firma/CN=Jan Novák");
  // The entries are called BH2-17 although the package is Praha-BH2-17.xde: the prefix is ignored
  // when looking inside, but kept for the files written out.
  const std::string package = Put("Praha-BH2-17.xde", PackageOf(3, SignedEntries("BH2-17", "jan", "jan")));
  EXPECT_TRUE(VerifyPackage(package));
  EXPECT_EQ(Left(), (std::set<std::string>{"Praha-BH2-17.xde", "Praha-BH2-17.pdf", "Praha-BH2-17.pos"}))
      << "no archive and no error file beside it";
  EXPECT_EQ(ReadFileBytes(folder_.File("Praha-BH2-17.pdf")), pdf_);
  EXPECT_EQ(ReadFileBytes(folder_.File("Praha-BH2-17.pos")), pos_);

  // A plain archive holding the same entries is checked the same way.
  const std::string plain = Put("BH2-18.xde", ArchiveOf(SignedEntries("BH2-18", "jan", "jan"), ""));
  EXPECT_TRUE(VerifyPackage(plain));
  EXPECT_EQ(ReadFileBytes(folder_.File("BH2-18.pos")), pos_);
}

TEST_F(PackageVerification, EachFailureLeavesItsMessageAloneWithoutALineEnd) {
  MakeSigner("jan", "/CN=Jan Novák");
  MakeSigner("petr", "/CN=Petr Dvořák");
  const std::string package = PackageOf(3, SignedEntries("BH2-17", "jan", "jan"));
  // The length field sits after the 23 bytes of the header and the 4 of the key index.
  std::string tooLong = package;
  // The archive starts at byte 31, after 23 + 4 + 4 bytes, so size - 31 is its true length and the
  // field now claims ten bytes more than the file has. The loop writes it lowest byte first: 1000
  // would be stored as E8 03 00 00.
  const std::uint32_t length = std::uint32_t(package.size() - 31 + 10);
  for (int i = 0; i < 4; ++i) tooLong[std::size_t(27 + i)] = char((length >> (8 * i)) & 0xFF);
  auto withoutLast = [](std::vector<std::pair<std::string, std::string>> entries) {
    entries.pop_back();
    return entries;
  };
  auto changedPdf = SignedEntries("BH2-17", "jan", "jan");
  // The entry is altered after the signatures were made, so the PDF no longer matches its
  // signature while both signers remain the same.
  changedPdf[0].second[20] = 'X';
  std::string badHeader = package;
  badHeader[5] = 'x';

  struct Case {
    const char* what;
    std::string bytes;
    AnsiString message;
  };
  // The 25 bytes of the cut header end within the key index, which takes bytes 23 to 26. In the
  // unknown key case the archive is locked with the password of key 3 but labelled 99, so the
  // failure shows up as a wrong password.
  const Case cases[] = {
      {"archive length beyond the file", tooLong, XdeNotAPackageText()},
      {"header goes on otherwise", badHeader, XdeNotAPackageText()},
      {"neither header nor archive", "%PDF-1.4 nic", XdeNotAPackageText()},
      {"cut header", package.substr(0, 25), XdeNotAPackageText()},
      {"no pos signature", ArchiveOf(withoutLast(SignedEntries("BH2-17", "jan", "jan")), ""),
       "Nepodařilo se rozbalit podpis POS souboru."_cp},
      {"no pdf", ArchiveOf({{"BH2-17.pos", pos_}}, ""), "Nepodařilo se rozbalit PDF soubor s odhadem."_cp},
      {"two signers", PackageOf(3, SignedEntries("BH2-17", "jan", "petr")), "Elektronické podpisy nejsou shodné."_cp},
      {"changed pdf", PackageOf(3, changedPdf), "Elektronický podpis neodpovídá"_cp},
      {"unknown key", XdePackageBytes(99, ArchiveOf(SignedEntries("BH2-17", "jan", "jan"), XdePackagePassword(3))),
       "Heslo archivu ZIP není správné."_cp},
  };
  // The same file name is used for each case, so the message of the previous one must be
  // overwritten. The exact set of files also shows that no PDF or POS stays behind when the check
  // fails after the archive was opened.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = Put("Praha-BH2-17.xde", c.bytes);
    EXPECT_FALSE(VerifyPackage(path));
    EXPECT_EQ(Error("Praha-BH2-17.err"), c.message);
    EXPECT_EQ(Left(), (std::set<std::string>{"Praha-BH2-17.xde", "Praha-BH2-17.err"}));
  }
  // This package was never written. The error file is still made next to the path that was asked
  // for, and only its being non-empty is required.
  EXPECT_FALSE(VerifyPackage(folder_.File("chybi.xde")));
  EXPECT_NE(Error("chybi.err"), "");
}

}  // namespace
