/*
 * Tests the code book files: BookCodeFileBytes makes the bytes, LoadBookCodes reads them back, and
 * BuildProductList loads a folder of books that are then reached through accessor functions. A
 * book's rows form an array closed by a row whose code is null. The books behind the accessors are
 * shared state replaced by each BuildProductList call, so they are read again after it.
 * MessageSink gathers the messages shown, which lets the tests tell a silent failure from a
 * reported one.
 */
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/BookCodeFile.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

void WriteBytes(const std::string& path, const AnsiString& bytes) {
  // Binary mode keeps the bytes as they are; a newline translation would alter the data and spoil
  // the check value. The stream closes on return, so a load that follows sees the whole file.
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

std::vector<std::string> CodesOf(const BookCodeItem* rows) {
  std::vector<std::string> codes;
  // Stops at the end row and also accepts a null book. Both a null and an empty book therefore
  // give no codes, and a test that cares about the difference has to check the pointer itself.
  for (const BookCodeItem* row = rows; row && row->code; ++row) codes.push_back(row->code);
  return codes;
}

// A book written in the file format reads back row by row; a text of no length is none.
TEST(BookCodeFile, ABookReadsBackAsItWasWritten) {
  TempDir dir;
  MessageSink messages;
  // The columns are number, code, text and the two extras, in the order of the fields checked
  // below.
  WriteBytes(dir.File("kniha.dat"), BookCodeFileBytes({{7, "01", "Praha - Radlická"_cp, "i", ""}, {9, "02", "Brno", "", "x"}}));
  const auto book = LoadBookCodes(dir.File("kniha.dat").c_str(), false);
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->Count(), 2u);
  const BookCodeItem* rows = book->Rows();
  EXPECT_EQ(rows[0].number, 7u);
  EXPECT_STREQ(rows[0].code, "01");
  EXPECT_EQ(AnsiString(rows[0].text), "Praha - Radlická"_cp);
  EXPECT_STREQ(rows[0].extra[0], "i");
  EXPECT_EQ(rows[0].extra[1], nullptr);
  EXPECT_STREQ(rows[1].extra[1], "x");
  // Reading one past Count() is valid here, as the count leaves out the end row.
  EXPECT_EQ(rows[2].code, nullptr) << "the end row";
  // With true the book gets a leading "NAN" row, so two rows become three; that row carries 7, the
  // number of the first real row.
  const auto stated = LoadBookCodes(dir.File("kniha.dat").c_str(), true);
  ASSERT_EQ(stated->Count(), 3u);
  EXPECT_STREQ(stated->Rows()[0].code, "NAN");
  EXPECT_STREQ(stated->Rows()[0].text, "neuvedeno");
  EXPECT_EQ(stated->Rows()[0].number, 7u);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(BookCodesCrc("", kBookCodeGenerator, kBookCodeInitial), kBookCodeInitial);
}

// A missing file is no book and says nothing; a damaged one is no book and says which file.
TEST(BookCodeFile, AMissingOrDamagedFileGivesNoBook) {
  TempDir dir;
  MessageSink messages;
  EXPECT_EQ(LoadBookCodes(dir.File("chybi.dat").c_str(), false), nullptr);
  EXPECT_TRUE(messages.Shown().empty());

  AnsiString bytes = BookCodeFileBytes({{1, "01", "Praha", "", ""}});
  AnsiString flipped = bytes;
  // One bit changes in the data while the stored check value stays, so the two no longer agree.
  flipped[3] = char(flipped[3] ^ 0x10);
  // The last two bytes are the check value. They are cut off, the first byte is changed and a new
  // value is computed, so the file passes the check and fails on its version alone.
  AnsiString otherVersion = bytes.substr(0, bytes.size() - 2);
  otherVersion[0] = char(otherVersion[0] ^ 0x03);
  const std::uint16_t check = BookCodesCrc(otherVersion, kBookCodeGenerator, kBookCodeInitial);
  // The check value is stored low byte first: 0x1234 would be written as 0x34, 0x12.
  otherVersion += char(check & 0xFF);
  otherVersion += char(check >> 8);
  // A row count beyond the rows that follow, with a valid check value.
  AnsiString cut = BookCodeFileBytes({{1, "01", "Praha", "", ""}, {2, "02", "Brno", "", ""}});
  // Takes off the two check bytes and ten bytes of row data, while the count at the front still
  // promises two rows.
  cut = cut.substr(0, cut.size() - 12);
  const std::uint16_t cutCheck = BookCodesCrc(cut, kBookCodeGenerator, kBookCodeInitial);
  cut += char(cutCheck & 0xFF);
  cut += char(cutCheck >> 8);
  const struct {
    const char* name;
    AnsiString bytes;
    const char* message;
  } cases[] = {
      {"crc.dat", flipped, "Souubor má chybný crc součet - crc.dat"},
      {"verze.dat", otherVersion, "Souubor je v chybné verzi - verze.dat"},
      {"kratky.dat", cut, "Soubor číselníku je poškozený - kratky.dat"},
      {"prazdny.dat", "", "Souubor má chybný crc součet - prazdny.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir.File(c.name), c.bytes);
    // The sink keeps the messages of all the cases, so each case compares against the count before
    // its own load and expects exactly one more.
    const std::size_t before = messages.Shown().size();
    EXPECT_EQ(LoadBookCodes(dir.File(c.name).c_str(), false), nullptr);
    // An assertion that stops the test, since back() below needs a message to be there.
    ASSERT_EQ(messages.Shown().size(), before + 1);
    // The expected texts are plain UTF-8 literals and are converted to the program's code page
    // here. They name the file without its folder.
    EXPECT_EQ(messages.Shown().back().text, cp1250::FromUtf8(c.message));
    EXPECT_EQ(messages.Shown().back().caption, "Chyba!");
  }
}

// The program ships the three books it offers empty (their contents are the bank's); each
// reads as a book without rows.
TEST(BankCodeBooks, TheShippedBooksAreEmptyAndAFilledFolderIsOffered) {
  MessageSink messages;
  BuildProductList(TAXARO_SOURCE_DATA_DIR "/BookCodes/");
  // CodesOf gives the same result for a null book, so the pointers are checked first.
  ASSERT_NE(HbBranchCodes(), nullptr);
  ASSERT_NE(PurchaseDocumentCodes(), nullptr);
  ASSERT_NE(InternalTechnicians(), nullptr);
  EXPECT_TRUE(CodesOf(HbBranchCodes()).empty());
  EXPECT_TRUE(messages.Shown().empty());

  TempDir dir;
  WriteBytes(dir.File("BC_branch.dat"), BookCodeFileBytes({{1, "101", "Praha", "", ""}, {2, "102", "Brno", "", ""}}));
  WriteBytes(dir.File("BC_kupni_cena_n.dat"), BookCodeFileBytes({{1, "KSP", "Kupní smlouva - podepsaná"_cp, "", ""}}));
  // The first extra column marks the kind of appraiser. The row marked "e" is left out of
  // InternalTechnicians and "i" and "c" stay, so 5003 moves up to index 1.
  WriteBytes(dir.File("BC_odhadce.dat"), BookCodeFileBytes({{1, "5001", "Jana Nová"_cp, "i", ""},
                                                            {2, "5002", "Petr Dvořák"_cp, "e", ""},
                                                            {3, "5003", "Eva Malá"_cp, "c", ""}}));
  BuildProductList(dir.File("").c_str());
  EXPECT_EQ(CodesOf(HbBranchCodes()), (std::vector<std::string>{"101", "102"}));
  EXPECT_EQ(CodesOf(PurchaseDocumentCodes()), (std::vector<std::string>{"KSP"}));
  EXPECT_EQ(CodesOf(InternalTechnicians()), (std::vector<std::string>{"5001", "5003"})) << "no external appraiser";
  EXPECT_EQ(AnsiString(InternalTechnicians()[1].text), "Eva Malá"_cp);

  // A folder that doesn't exist clears the books loaded before. The branch book becomes null, but
  // the technicians are still a valid array with just its end row, so callers may walk it without
  // a null check.
  BuildProductList(dir.File("chybi/").c_str());
  EXPECT_EQ(HbBranchCodes(), nullptr);
  EXPECT_EQ(InternalTechnicians()->code, nullptr) << "only the end row";
}

}  // namespace
