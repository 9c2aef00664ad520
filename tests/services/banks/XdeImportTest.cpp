/*
 * Tests the import of data packages that hold a PDF, a POS file and a signature for each. The rule
 * tests work on plain values: whether a package is an update, what it lacks, which contract
 * numbers are meant and what the supervision XML says. The signature tests sign contents with
 * signers made in the test and examine the result. The export tests write into a temporary folder
 * and read the files back, with a callback deciding whether an existing file may be replaced.
 */
#include "services/banks/bh/packages/XdeImportExport.h"
#include "services/banks/bh/packages/XdeImportRules.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/SignedPackageFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Cuts at CRLF only and drops whatever follows the last one, so "a\r\nb" gives one line and
// "a\r\nb\r\n" two. A count of nine lines therefore also shows that the last line is terminated.
std::vector<std::string> XdeImportLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// AKT is recognised at the start or the end of the file's own name, but not in a folder such as
// AKTUALNI, whether the path is written with slashes or backslashes.
TEST(XdeImportRulesTest, OnlyThePackagesOwnNameMakesItAnUpdate) {
  EXPECT_TRUE(IsXdeUpdatePackage("/posta/BH2-17-AKT.xde"));
  EXPECT_TRUE(IsXdeUpdatePackage("C:\\posta\\AKT-BH2-17.xde"));
  EXPECT_FALSE(IsXdeUpdatePackage("/data/AKTUALNI/Praha-BH2-17.xde"));
  EXPECT_FALSE(IsXdeUpdatePackage("C:\\AKTUALNI\\BH2-17.xde"));
}

// The entries stand in the order PDF, PDF signature, POS, POS signature. A missing POS signature
// makes a full package incomplete but not an update, while an update without both POS parts gets a
// text of its own and does not count as complete.
TEST(XdeImportRulesTest, TheFirstMissingPartNamesTheCompleteness) {
  const std::string some = "x";
  struct Case {
    TXdePackageEntries entries;
    bool update;
    AnsiString text;
  };
  const Case cases[] = {
      {{std::nullopt, some, some, some}, false, "V datovém balíčku chybí odpovídající PDF soubor"_cp},
      {{some, std::nullopt, some, some}, false, "V datovém balíčku chybí soubor s elektronickým podpisem"_cp},
      {{some, some, std::nullopt, some}, false, "V datového balíčku chybí odpovídající POS soubor"_cp},
      {{some, some, some, std::nullopt}, false, "V datového balíčku chybí soubor s elektronickým podpisem"_cp},
      {{some, some, std::nullopt, std::nullopt},
       true,
       "Starší verze datového balíčku aktualizace bez pos souboru"_cp},
      {{some, some, some, some}, false, "Datový balíček je kompletní"_cp},
      {{some, some, some, std::nullopt}, true, "Datový balíček je kompletní"_cp},
  };
  for (const Case& c : cases) {
    const TXdeCompleteness completeness = XdeCompleteness(c.entries, c.update);
    EXPECT_EQ(completeness.text, c.text);
    // Ties the flag to the text: it may be true only together with the one text for a complete
    // package.
    EXPECT_EQ(completeness.complete, c.text == "Datový balíček je kompletní"_cp);
  }
}

// The check and the split are separate calls. The check returns an empty string for acceptable
// text; the split trims the numbers and stops at the first empty one, so " 123 ,,4567" yields 123
// and 4567 is dropped.
TEST(XdeImportRulesTest, ContractNumbersAreCheckedAndSplitUpToTheFirstEmptyOne) {
  EXPECT_EQ(ContractNumbersError("77, 78"), "");
  EXPECT_EQ(ContractNumbersError(""), "Položka Číslo/čísla smluv musí být vyplněno."_cp);
  EXPECT_EQ(ContractNumbersError(" , ,"), "Položka Číslo/čísla smluv musí být vyplněno."_cp) << "no contract named";
  EXPECT_EQ(ContractNumbersError("12a"),
            "Položka Číslo/čísla smluv musí obsahovat pouze číslice, čárky a mezery(např. 123, 4567)."_cp);
  EXPECT_EQ(ContractNumbers("77, 78"), (std::vector<AnsiString>{"77", "78"}));
  EXPECT_EQ(ContractNumbers(" 123 ,,4567"), (std::vector<AnsiString>{"123"}));
  EXPECT_TRUE(ContractNumbers(" ").empty());
}

// CN= is cut only at the very start of the subject; further on it stays, and so does all that
// follows the name.
TEST(XdeImportRulesTest, SignerNamesLoseOnlyALeadingCn) {
  EXPECT_EQ(XdeSignerName("CN=Jan Novák, O=Firma"_cp), "Jan Novák, O=Firma"_cp);
  EXPECT_EQ(XdeSignerName("C=CZ, CN=Jan Novák"_cp), "C=CZ, CN=Jan Novák"_cp);
}

// The leading spaces belong to the expected text, including the single one before the closing
// Supervize tag. The value goes in as cp1250 and comes out as UTF-8, in line with the XML
// declaration.
TEST(XdeImportRulesTest, TheSupervisionXmlHasItsNineLinesWithTheValuesEscaped) {
  const std::vector<std::string> lines = XdeImportLines(SupervisionXml("Účetní & <spol>"_cp, "77"));
  // Must end the test on failure, since the indexes below would run past a shorter vector.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(lines[1], "<Taxaro>");
  EXPECT_EQ(lines[2], "  <XSDVersion>1.0.4</XSDVersion>");
  EXPECT_EQ(lines[3], "  <Supervize>");
  EXPECT_EQ(lines[4], "    <ZpracovatelCTP>Účetní &amp; &lt;spol&gt;</ZpracovatelCTP>");
  EXPECT_EQ(lines[5], "    <CisloSmlouvy>77</CisloSmlouvy>");
  EXPECT_EQ(lines[6], " </Supervize>");
  EXPECT_EQ(lines[7], "  <Konec>-----</Konec>");
  EXPECT_EQ(lines[8], "</Taxaro>");
}

class XdeImportSignatures : public SignedPackageFixture {
 protected:
  // The named signers must have been made with MakeSigner before. The signed entries are taken by
  // position, so their order has to match the fields: PDF, its signature, POS, its signature.
  TXdePackageEntries Entries(const std::string& pdfSigner, const std::string& posSigner) const {
    const auto list = SignedEntries("BH2-17", pdfSigner, posSigner);
    return {list[0].second, list[1].second, list[2].second, list[3].second};
  }
};

TEST_F(XdeImportSignatures, TheStatusAndSignerFollowTheChecks) {
  MakeSigner("jan", "/CN=Jan Novák/O=Firma");
  MakeSigner("petr", "/CN=Petr Dvořák");
  TXdeSignatureState state = ExamineXdeSignatures(Entries("jan", "jan"), false);
  EXPECT_EQ(state.status, "Elektronický podpis je validní a shodný."_cp);
  ASSERT_TRUE(state.pdfSigner);
  EXPECT_EQ(XdeSignerName(state.pdfSigner->subject), "Jan Novák, O=Firma"_cp);

  // Each signature fits its own file here and only the signers differ, which has to give another
  // status than a signature that does not fit.
  state = ExamineXdeSignatures(Entries("jan", "petr"), false);
  EXPECT_EQ(state.status, "Elektronické podpisy nejsou shodné."_cp);
  ASSERT_TRUE(state.pdfSigner) << "the PDF's signer is still shown";

  // A byte of the PDF is changed after signing, so the signature no longer matches the content and
  // no signer is reported.
  TXdePackageEntries changed = Entries("jan", "jan");
  (*changed.pdf)[10] = 'X';
  state = ExamineXdeSignatures(changed, false);
  EXPECT_EQ(state.status, "Elektronický podpis neodpovídá."_cp);
  EXPECT_FALSE(state.pdfSigner);

  // An update checks only its PDF.
  TXdePackageEntries update = Entries("jan", "petr");
  update.pos.reset();
  update.posSignature.reset();
  // petr signed the POS, which in a full package gives the status for differing signers; with the
  // POS parts removed and the update flag set, jan's PDF alone decides.
  state = ExamineXdeSignatures(update, true);
  EXPECT_EQ(state.status, "Elektronický podpis je validní a shodný."_cp);
}

class XdeImportExports : public ::testing::Test {
 protected:
  TempDir folder_;
  // Each entry has a text of its own, so a test can tell which one landed in which file.
  TXdePackageEntries entries_{"PDF", "PDF-P7S", "POS", "POS-P7S"};
  int asked_ = 0;
  bool agree_ = false;
  // Plays the user: it counts the questions and answers with agree_. It reads the member through
  // this at each call, so a test can change the answer between two exports.
  TXdeReplaceQuestion replace_ = [this](const AnsiString&) {
    ++asked_;
    return agree_;
  };
};

// The package's folder is dropped and its name without .xde is kept for all four files; the path
// of the POS is returned. The folder was empty before, so no question is asked.
TEST_F(XdeImportExports, PosAndPdfGoBesideEachOtherUnderThePackagesName) {
  const AnsiString pos = ExportXdePosAndPdf(folder_.Path(), "/posta/Praha-BH2-17.xde", entries_, replace_);
  EXPECT_EQ(pos, folder_.File("Praha-BH2-17.pos"));
  EXPECT_EQ(FilesIn(folder_.Path()), (std::set<std::string>{"Praha-BH2-17.pdf", "Praha-BH2-17.pdf.p7s",
                                                             "Praha-BH2-17.pos", "Praha-BH2-17.pos.p7s"}));
  EXPECT_EQ(ReadFileBytes(folder_.File("Praha-BH2-17.pos.p7s")), "POS-P7S");
  EXPECT_EQ(asked_, 0);

  // A file of the same name stays unless the user agrees.
  folder_.Write("Praha-BH2-17.pdf", "stary");
  // A trailing slash on the target folder leads to the same files. agree_ is still false, so the
  // export ends with an exception and the old content remains.
  EXPECT_THROW(ExportXdePosAndPdf(folder_.Path() + "/", "Praha-BH2-17.xde", entries_, replace_), EXdeExportDeclined);
  EXPECT_EQ(ReadFileBytes(folder_.File("Praha-BH2-17.pdf")), "stary");
  agree_ = true;
  ExportXdePosAndPdf(folder_.Path(), "Praha-BH2-17.xde", entries_, replace_);
  EXPECT_EQ(ReadFileBytes(folder_.File("Praha-BH2-17.pdf")), "PDF");

  // Without the PDF nothing is saved.
  TempDir empty;
  // The missing PDF has to be noticed before the first write, or a part of the export would be
  // left in the folder.
  TXdePackageEntries noPdf = entries_;
  noPdf.pdf.reset();
  EXPECT_THROW(ExportXdePosAndPdf(empty.Path(), "a.xde", noPdf, replace_), Exception);
  EXPECT_THROW(ExportXdeXmlAndPdf(empty.Path(), {"1"}, "20240105090703", "", noPdf, replace_), Exception);
  EXPECT_TRUE(FilesIn(empty.Path()).empty());
}

// A file name is made of E, the contract number and the time stamp passed in, as in
// E77_20240105090703. The files go into the EXTERNI subfolder, which must exist beforehand because
// the export does not create it.
TEST_F(XdeImportExports, EachContractNumberGetsItsPdfAndSupervisionXml) {
  // Without the archive's folder for the files nothing is saved, and the failure is raised.
  EXPECT_ANY_THROW(
      ExportXdeXmlAndPdf(folder_.Path(), ContractNumbers("77"), "20240105090703", "CTP s.r.o.", entries_, replace_));
  EXPECT_FALSE(std::filesystem::exists(folder_.File("EXTERNI")));
  std::filesystem::create_directory(folder_.File("EXTERNI"));
  // Several numbers give several PDFs but one returned path, that of the last number, here 78.
  const AnsiString last =
      ExportXdeXmlAndPdf(folder_.Path(), ContractNumbers("77, 78"), "20240105090703", "CTP s.r.o.", entries_, replace_);
  const std::string externi = folder_.File("EXTERNI");
  EXPECT_EQ(last, externi + "/E78_20240105090703.pdf");
  EXPECT_EQ(FilesIn(externi), (std::set<std::string>{"E77_20240105090703.pdf", "E77_20240105090703.xml",
                                                      "E78_20240105090703.pdf", "E78_20240105090703.xml"}));
  // Both XML files are read, because each has to carry its own contract number and not that of its
  // neighbour.
  for (const char* number : {"77", "78"}) {
    const std::vector<std::string> lines =
        XdeImportLines(ReadFileBytes(externi + "/E" + number + "_20240105090703.xml"));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[2], "  <XSDVersion>1.0.4</XSDVersion>");
    EXPECT_EQ(lines[5], "    <CisloSmlouvy>" + std::string(number) + "</CisloSmlouvy>");
    EXPECT_EQ(lines[6], " </Supervize>");
  }
}

}  // namespace
