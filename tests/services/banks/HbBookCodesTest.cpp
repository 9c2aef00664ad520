/*
 * Checks the bank's code books from their tab-separated source to the lookups made on them. Rows
 * are parsed by BookCodeRowsFromText, packed by BookCodeFileBytes and written to a temporary
 * folder, and BuildProductList loads that folder into tables shared by the whole program. Each
 * load replaces the earlier tables, so a test has to write its books first, load, and only then
 * fetch table pointers. Messages shown while loading are collected by a MessageSink. The last
 * tests need no files: they run the lookups on small local tables and on the built-in property
 * type map.
 */
#include "services/banks/csob/mortgage/BookCodeLookups.h"
#include "services/banks/csob/mortgage/BookCodeText.h"
#include "services/banks/csob/mortgage/HbBookCodes.h"
#include "services/banks/csob/mortgage/HbPropertyTypeMap.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes as they are, which the check value at the end of a book depends on.
// An existing book of the same name is replaced, and the file is closed on return, ready for
// loading.
void WriteBook(const std::string& path, const AnsiString& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

// A book as the tool writes it from its tab-separated rows.
AnsiString ToolBook(std::string_view text) {
  std::vector<BookCodeRow> rows;
  std::string error;
  // An ASSERT cannot be used in a function that returns a value, so a parse error is reported here
  // and the helper goes on with the rows it has.
  EXPECT_TRUE(BookCodeRowsFromText(text, rows, error)) << error;
  return BookCodeFileBytes(rows);
}

// Holds the text as a std::string so that rows compare by content and not by pointer.
struct SelRowText {
  std::uint32_t id;
  std::string text;
  bool operator==(const SelRowText&) const = default;
};

// Copies the rows up to and including the end row, so a comparison also proves where the table
// stops. A null text becomes an empty string. The table must have an end row, as nothing else
// stops the loop.
std::vector<SelRowText> ChoiceRows(const SelItem* table) {
  std::vector<SelRowText> rows;
  for (const SelItem* row = table;; ++row) {
    rows.push_back({row->id, row->text ? row->text : ""});
    if (row->id == kSelItemEnd) return rows;
  }
}

// Stops at the row with a null code. A null table gives an empty list too, so this cannot tell an
// absent table from an empty one.
std::vector<std::string> BookCodes(const BookCodeItem* rows) {
  std::vector<std::string> codes;
  for (const BookCodeItem* row = rows; row && row->code; ++row) codes.push_back(row->code);
  return codes;
}

TEST(HbBookText, TheToolsRowsTakeTabsCommentsAndUtf8) {
  std::vector<BookCodeRow> rows;
  std::string error;
  // One input covers the accepted forms: a comment line, a CRLF ending, a blank line, an empty
  // column between two tabs, and a row with a number alone. Three rows remain of it.
  ASSERT_TRUE(BookCodeRowsFromText("# pobočky\n1\t101\tPraha - Radlická\r\n\n2\t102\tBrno\t\tx\n3\n", rows, error));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].name, "Praha - Radlická"_cp) << "stored in code page 1250";
  EXPECT_EQ(rows[1].fourth, "x");
  EXPECT_EQ(rows[2].code, 3);
  EXPECT_TRUE(rows[2].codeText.empty());

  // The three refused forms are a number column without a number, a number followed by a letter in
  // the second line, and six columns where five are still accepted above.
  for (const char* bad : {"x\t01\n", "1\t01\n2a\t02\n", "1\ta\tb\tc\td\te\n"}) {
    EXPECT_FALSE(BookCodeRowsFromText(bad, rows, error)) << bad;
    EXPECT_NE(error.find("line"), std::string::npos);
  }
}

// The tool's book loads with the rest; a damaged or foreign one is named and left out, and
// every other book still loads.
TEST(HbBookCodes, ToolBooksLoadAndDamagedOnesAreNamed) {
  TempDir dir;
  MessageSink messages;
  WriteBook(dir.File("BC_branch.dat"), ToolBook("1\t101\tPraha - Radlická\n2\t102\tBrno\n"));
  WriteBook(dir.File("BC_rpz.dat"), ToolBook("5\tR1\tDům\n"));
  BuildProductList(dir.File("").c_str());
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(BookCodes(HbBranchCodes()), (std::vector<std::string>{"101", "102"}));
  EXPECT_EQ(AnsiString(FindBookCodeRow("102", HbBranchCodes())->text), "Brno");
  // Row 0 is not in the file: loading puts a "not stated" row before this book's own rows and
  // gives it the number of the first of them, here 5. The branch book above gets no such row.
  const BookCodeItem* notStated = BookCodeRowAt(0, HbBookTable("BC_rpz.dat"));
  ASSERT_NE(notStated, nullptr);
  EXPECT_STREQ(notStated->code, "NAN");
  EXPECT_STREQ(notStated->text, "neuvedeno");
  EXPECT_EQ(notStated->number, 5u);
  EXPECT_STREQ(BookCodeRowAt(1, HbBookTable("BC_rpz.dat"))->code, "R1");
  EXPECT_EQ(HbBookTable("BC_typ_byt.dat"), nullptr) << "missing, said nowhere";

  AnsiString changed = ToolBook("1\t101\tPraha\n");
  // Flipping one bit is certain to change the byte, while the check value stored at the end still
  // belongs to the old content.
  changed[3] = char(changed[3] ^ 0x01);
  WriteBook(dir.File("BC_branch.dat"), changed);
  WriteBook(dir.File("BC_rpz.dat"), ToolBook("5\tR1\tDům\n"));
  BuildProductList(dir.File("").c_str());
  // The messages are indexed next, so the test must stop if there are none.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Souubor má chybný crc součet - BC_branch.dat"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba!");
  EXPECT_EQ(HbBranchCodes(), nullptr);
  EXPECT_NE(HbBookTable("BC_rpz.dat"), nullptr);

  // Version 2: the first stored byte scrambled from 2, the check value made anew over it.
  AnsiString version2 = ToolBook("1\t101\tPraha\n");
  // Cuts off the two check bytes, so that the new value is computed over the content alone.
  version2.resize(version2.size() - 2);
  version2[0] = char(2 ^ kBookCodeMask);
  const std::uint16_t check = BookCodesCrc(version2, kBookCodeGenerator, kBookCodeInitial);
  // The low byte of the check value is stored before the high byte.
  version2 += char(check & 0xFF);
  version2 += char(check >> 8);
  WriteBook(dir.File("BC_branch.dat"), version2);
  BuildProductList(dir.File("").c_str());
  // The sink keeps the message of the previous load, so the version message is the second one.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, "Souubor je v chybné verzi - BC_branch.dat"_cp);
  EXPECT_EQ(HbBranchCodes(), nullptr);
}

// Adam and Bára are external appraisers, Cyril the bank's technician; Čeněk groups under C.
TEST(HbBookCodes, AppraisersSplitIntoTechniciansAndGroupedChoices) {
  TempDir dir;
  MessageSink messages;
  // The fourth column tells the people apart: e marks an external appraiser and i the bank's
  // technician.
  WriteBook(dir.File("BC_odhadce.dat"), ToolBook("1\t101\tAdam\te\n2\t102\tBára\te\n3\t103\tCyril\ti\n"));
  BuildProductList(dir.File("").c_str());
  EXPECT_EQ(BookCodes(InternalTechnicians()), (std::vector<std::string>{"103"}));
  EXPECT_EQ(BookCodes(ExternalAppraiserRows()), (std::vector<std::string>{"101", "102"}));
  // Each group is a start row, its people and an end row. The ids are the code texts read as
  // numbers, 101 and 102, not the row numbers 1 and 2.
  EXPECT_EQ(ChoiceRows(ExternalAppraiserChoices()),
            (std::vector<SelRowText>{{kSelItemGroupStart, "A..."},
                                     {101, "Adam"},
                                     {kSelItemGroupEnd, ""},
                                     {kSelItemGroupStart, "B..."},
                                     {102, "Bára"_cp},
                                     {kSelItemGroupEnd, ""},
                                     {kSelItemEnd, ""}}));

  // Grouping ignores accents and case, so Čeněk and cecilie share one group. Dana, marked c,
  // counts as a technician just as i does above.
  WriteBook(dir.File("BC_odhadce.dat"),
            ToolBook("1\t201\tČeněk\te\n2\t202\tcecilie\te\n3\t203\t1. odhadce\te\n4\t204\tDana\tc\n"));
  BuildProductList(dir.File("").c_str());
  EXPECT_EQ(ChoiceRows(ExternalAppraiserChoices()),
            (std::vector<SelRowText>{{kSelItemGroupStart, "C..."},
                                     {201, "Čeněk"_cp},
                                     {202, "cecilie"},
                                     {kSelItemGroupEnd, ""},
                                     {kSelItemEnd, ""}}))
      << "a name without a letter A to Z has no group";
  EXPECT_EQ(BookCodes(InternalTechnicians()), (std::vector<std::string>{"204"}));

  // Without the appraisers' book the derived tables hold their end rows alone.
  BuildProductList(dir.File("none/").c_str());
  // Unlike the branch table, which is null without its book, these tables can be walked without a
  // null check.
  ASSERT_NE(InternalTechnicians(), nullptr);
  EXPECT_EQ(InternalTechnicians()->code, nullptr);
  EXPECT_EQ(ExternalAppraiserRows()->code, nullptr);
  EXPECT_EQ(ExternalAppraiserChoices()->id, kSelItemEnd);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST(HbBookLookups, RowsByCodeTextAndPosition) {
  // An empty code is an ordinary code that can be found; only a null code ends a table. Looking up
  // "" must therefore give the second row here and nothing in the empty table below.
  const BookCodeItem table[] = {{1, "01", "Praha", {}}, {2, "", "prázdný", {}}, {3, "03", "Brno", {}}, {0, nullptr, nullptr, {}}};
  EXPECT_EQ(FindBookCodeRow("01", table), &table[0]);
  EXPECT_EQ(FindBookCodeRow("", table), &table[1]);
  EXPECT_EQ(FindBookCodeRow("03", table), &table[2]);
  EXPECT_EQ(FindBookCodeRow("04", table), nullptr);
  EXPECT_EQ(FindBookCodeRow("01", nullptr), nullptr);
  EXPECT_EQ(BookCodeRowAt(2, table), &table[2]);
  // Position 3 is the end row, which counts as outside the table just as -1 does.
  EXPECT_EQ(BookCodeRowAt(3, table), nullptr);
  EXPECT_EQ(BookCodeRowAt(-1, table), nullptr);
  EXPECT_EQ(BookCodeRowAt(0, nullptr), nullptr);
  const BookCodeItem empty[] = {{0, nullptr, nullptr, {}}};
  EXPECT_EQ(BookCodeRowAt(0, empty), nullptr);
  EXPECT_EQ(FindBookCodeRow("", empty), nullptr);
}

TEST(HbBookLookups, CodeTextsAndFlagBits) {
  // The value 4 stands twice, to show that the first match wins.
  const CodePair texts[] = {{4, "čtyři"}, {7, "sedm"}, {4, "jiná"}, {kCodePairEnd, nullptr}};
  EXPECT_EQ(CodeText(4, texts), "čtyři");
  EXPECT_EQ(CodeText(7, texts), "sedm");
  EXPECT_EQ(CodeText(5, texts), "");
  EXPECT_EQ(CodeText(4, nullptr), "");

  // The position of a row, not its value, gives the resulting bit: 8192 is row 0 and 32 is row 5,
  // so 8192 | 32 becomes 1 + 32 = 33.
  const CodePair flags[] = {{8192, nullptr}, {1024, nullptr}, {2048, nullptr}, {4096, nullptr},
                            {16, nullptr},   {32, nullptr},   {kCodePairEnd, nullptr}};
  const CodePair ordered[] = {{1, nullptr}, {2, nullptr}, {4, nullptr}, {kCodePairEnd, nullptr}};
  // With the rows swapped, 5 = 4 | 1 hits rows 0 and 1 and becomes 1 + 2 = 3. A flag without a
  // row, like 8 in the ordered table, is dropped.
  const CodePair swapped[] = {{4, nullptr}, {1, nullptr}, {kCodePairEnd, nullptr}};
  struct Case {
    std::uint32_t flags;
    const CodePair* table;
    std::uint32_t expected;
  };
  for (const Case& c : {Case{8192 | 32, flags, 33}, Case{5, ordered, 5}, Case{5, swapped, 3}, Case{8, ordered, 0},
                        Case{0x80000000u, flags, 0}, Case{7, nullptr, 0}})
    EXPECT_EQ(MapFlagBits(c.flags, c.table), c.expected) << c.flags;
}

TEST(HbPropertyTypes, RowsByTheProgramsPropertyType) {
  struct Case {
    std::uint16_t key;
    const char* basic;
    const char* supplementary;
    std::size_t index;
  };
  for (const Case& c : {Case{37, "11", "42", 9}, Case{165, "14", "09", 57}, Case{11, "01", "01", 0}, Case{191, "16", "38", 65}}) {
    const HbPropertyTypeFind found = FindHbCodeRow(c.key);
    ASSERT_NE(found.row, nullptr) << c.key;
    EXPECT_STREQ(found.row->basicType, c.basic);
    EXPECT_STREQ(found.row->supplementaryType, c.supplementary);
    EXPECT_EQ(found.index, c.index);
  }
  const HbPropertyTypeFind missing = FindHbCodeRow(999);
  EXPECT_EQ(missing.row, nullptr);
  // A key that is not found reports the index one past the last row, 65, so the index must not be
  // used before row has been checked for null.
  EXPECT_EQ(missing.index, 66u);
}

}  // namespace
