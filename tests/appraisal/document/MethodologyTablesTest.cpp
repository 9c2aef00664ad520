/*
 * Pins down the tables that describe each methodology and the lookup they share. A code is first
 * sought exactly, then by its group, which is the code divided by ten, and finally gets the end
 * row. The tests check this routing on a small table, then on all eight real ones, and afterwards
 * compare the contents of the rows. The last two tests follow the value terms into texts, where
 * markers such as <oc> are replaced by the wording of a methodology or of a document kind.
 */
#include "appraisal/document/methodology/MethodologyTables.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"
#include "appraisal/document/methodology/MethodologyTablesValueTerms.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// Flags as one digit each, in row order.
std::string Digits(std::initializer_list<std::uint8_t> values) {
  std::string digits;
  for (std::uint8_t value : values) digits += std::to_string(value);
  return digits;
}

// Null stays null, so that a missing caption is told from an empty one.
std::string TextOrNull(const char* text) { return text ? text : "(null)"; }

TEST(MethodologyTablesTest, GroupIsTheCodeDividedByTen) {
  struct Case {
    std::int16_t code;
    std::uint32_t group;
  };
  // A negative code is widened to 32 unsigned bits before the division. So -1 becomes 4294967295
  // and its group 429496729, which cannot meet the code of a real row. Plain signed division would
  // give 0 instead.
  const Case cases[] = {{0, 0},         {9, 0},       {10, 1},      {11, 1},     {25, 2},
                        {1081, 108},    {9001, 900},  {9999, 999},  {32767, 3276},
                        {-1, 429496729}, {-32768, 429493452}};
  for (const Case& c : cases) EXPECT_EQ(MethodologyGroup(c.code), c.group) << c.code;
}

// The common lookup on a table of its own: the end row ends both walks.
struct ToyRow {
  std::int16_t code;
  int id;
};
// The row with code 108 is the end row in these tests. The two rows behind it exist to show that
// neither walk gets that far.
constexpr ToyRow kToyRows[] = {{1, 1}, {4, 2}, {41, 3}, {108, 4}, {5, 5}, {42, 6}};

TEST(MethodologyTablesTest, LookupTakesTheExactCodeThenTheGroupThenTheEndRow) {
  struct Case {
    std::int16_t code;
    int id;
  };
  // For 42 the exact walk passes 1, 4 and 41 and stops at 108, then the group walk finds 4 and
  // answers id 2. For 41 the exact row wins although row 4 stands before it, which a single walk
  // testing both conditions would get wrong.
  const Case cases[] = {
      {1, 1},     // exact
      {41, 3},    // exact, although its group's row comes first
      {42, 2},    // its row lies after the end row: the group's
      {15, 1},    // group 1
      {108, 4},   // the end code is the end row
      {5, 4},     // rows after the end row are never read
      {52, 4},    // nor by the group walk
      {1081, 4},  // group 108 is the end code
      {7, 4},     // no row at all
      {-1, 4},
  };
  for (const Case& c : cases) {
    // The last argument is the code that marks the end row. That row is also the answer when
    // nothing matches, so the result can be dereferenced without a null check.
    EXPECT_EQ(methodologytables::FindRow(kToyRows, c.code, 108)->id, c.id) << c.code;
  }
}

// Which row every lookup answers for a code: the code of the row taken.
struct RouteCase {
  std::int16_t code;
  // One column for each lookup, because a code may have its own row in one table and just the row
  // of its group in another.
  std::int16_t send, protocol, title, ident, findings, risk, recapitulation, valueTerms;
};

// Code 14 has rows of its own in the send, protocol and recapitulation tables and uses row 1
// elsewhere. Code 25 has its own in the first two and otherwise uses row 2. The value terms list
// group 1 and end with 999, so the other groups get 999 there.
const RouteCase kRoutes[] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {10, 1, 1, 1, 1, 1, 1, 1, 1},
    {11, 1, 1, 1, 1, 1, 1, 1, 1},
    {12, 1, 1, 1, 1, 1, 1, 1, 1},
    {13, 13, 1, 1, 1, 1, 1, 1, 1},
    {14, 14, 14, 1, 1, 1, 1, 14, 1},
    {21, 2, 2, 2, 2, 2, 2, 2, 999},
    {22, 2, 2, 2, 2, 2, 2, 2, 999},
    {23, 23, 2, 2, 2, 2, 2, 2, 999},
    {24, 2, 2, 2, 2, 2, 2, 2, 999},
    {25, 25, 25, 2, 2, 2, 2, 2, 999},
    {31, 3, 3, 3, 3, 3, 3, 3, 999},
    {32, 3, 3, 3, 3, 3, 3, 3, 999},
    {41, 4, 4, 4, 4, 4, 4, 4, 999},
    {42, 4, 4, 4, 4, 4, 4, 4, 999},
    {51, 5, 5, 5, 5, 5, 5, 5, 999},
    {61, 6, 6, 6, 6, 6, 6, 6, 999},
    {71, 7, 7, 7, 7, 7, 7, 7, 999},
    {81, 8, 8, 8, 8, 8, 8, 8, 999},
    {1001, 100, 100, 100, 100, 100, 100, 100, 999},
    {1011, 101, 101, 101, 101, 101, 101, 101, 999},
    {1021, 102, 102, 102, 102, 102, 102, 102, 999},
    {1041, 104, 104, 104, 104, 104, 104, 104, 999},
    {1051, 105, 105, 105, 105, 105, 105, 105, 999},
    {1061, 106, 106, 106, 106, 106, 106, 106, 999},
    {1071, 107, 107, 107, 107, 107, 107, 107, 999},
    {9001, 900, 900, 900, 900, 900, 900, 900, 999},
    {9999, 999, 999, 999, 999, 999, 999, 999, 999},
    {999, 999, 999, 999, 999, 999, 999, 999, 999},
    // Group 108 is the end code of the first seven tables.
    {1081, 108, 108, 108, 108, 108, 108, 108, 999},
    {108, 108, 108, 108, 108, 108, 108, 108, 999},
    // Codes of groups that no table lists.
    {1031, 108, 108, 108, 108, 108, 108, 108, 999},
    {5000, 108, 108, 108, 108, 108, 108, 108, 999},
    {0, 108, 108, 108, 108, 108, 108, 108, 999},
    {32767, 108, 108, 108, 108, 108, 108, 108, 999},
    {-1, 108, 108, 108, 108, 108, 108, 108, 999},
    {-32768, 108, 108, 108, 108, 108, 108, 108, 999},
};

TEST(MethodologyTablesTest, EveryLookupRoutesACodeToItsRow) {
  for (const RouteCase& c : kRoutes) {
    // Names the code in each failure below, since the eight checks print just the row codes.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(MethodologySendInfo(c.code)->code, c.send);
    EXPECT_EQ(MethodologyProtocolInfo(c.code)->code, c.protocol);
    EXPECT_EQ(MethodologyTitleFlags(c.code)->code, c.title);
    EXPECT_EQ(MethodologyIdentFlags(c.code)->code, c.ident);
    EXPECT_EQ(MethodologyFindingsFlags(c.code)->code, c.findings);
    EXPECT_EQ(MethodologyRiskSectionFlags(c.code)->code, c.risk);
    EXPECT_EQ(MethodologyRecapitulationFlags(c.code)->code, c.recapitulation);
    EXPECT_EQ(MethodologyValueTerms(c.code)->code, c.valueTerms);
  }
}

// The expected contents of one send row. The first ten flags are packed into a string and the
// eleventh is kept as a number.
struct SendCase {
  std::int16_t code;
  const char* flags;  // 1 to 10
  const char* estimateCommand;
  const char* protocolCommand;
  std::uint8_t flag11;
};

// These are the codes of the rows themselves, such as 2 or 100, so each is found by the exact
// walk. Rows 1 and 13 differ in the third flag, deedListsPerState, and in both commands.
const SendCase kSendRows[] = {
    {1, "1111101000", "Vygenerovat odhad pro systém REV"_cp, "Vygenerovat protokol pro systém REV"_cp, 1},
    {13, "1101101000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 1},
    {14, "1101101000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 1},
    {2, "0100001000", "Odeslat odhad na iPodatelnu", "Odeslat protokol na iPodatelnu", 0},
    {25, "0100001000", "Odeslat odhad na ePodatelnu", "Odeslat protokol na ePodatelnu", 0},
    {23, "0100001000", "Odeslat odhad na server ČSOB"_cp, "Odeslat protokol na server ČSOB"_cp, 0},
    {3, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {4, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {5, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {6, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {7, "0100001000", "Vygenerovat XML a PDF soubor odhadu", "Vygenerovat PDF soubor protokolu", 0},
    {8, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {100, "0101101000", "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {101, "0101101000", "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {102, "0101101000", "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {104, "0101001000", "Odeslat odhad e-mailem", "Odeslat odhad e-mailem", 1},
    {105, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 1},
    {900, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {999, "1101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {106, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {107, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
    {108, "0101001000", "Odeslat odhad e-mailem", "Odeslat protokol e-mailem", 0},
};

TEST(MethodologyTablesTest, SendRowsHoldTheirFlagsAndCommands) {
  for (const SendCase& c : kSendRows) {
    SCOPED_TRACE(c.code);
    const MethodologySendRow& row = *MethodologySendInfo(c.code);
    // Guards the checks below: were the row gone from the table, the lookup would answer another
    // row, and its contents might even agree.
    EXPECT_EQ(row.code, c.code);
    // The order of the fields here gives the digits their meaning, so it has to match the expected
    // strings. In "0100001000" the second and seventh are set, identificationSection and
    // costAssessment.
    EXPECT_EQ(Digits({row.landMethods, row.identificationSection, row.deedListsPerState, row.rentAnalysis,
                      row.commercialPanel, row.clearOnSubjectChange, row.costAssessment, row.flag8, row.flag9,
                      row.flag10}),
              c.flags);
    // Compared as strings, because comparing the pointers would test addresses and not the
    // wording.
    EXPECT_EQ(TextOrNull(row.estimateCommand), c.estimateCommand);
    EXPECT_EQ(TextOrNull(row.protocolCommand), c.protocolCommand);
    EXPECT_EQ(row.flag11, c.flag11);
  }
}

// The expected contents of one protocol row, with a fixed place for each of the four kinds.
struct ProtocolCase {
  std::int16_t code;
  const char* flags;
  const char* kinds[4];
  const char* sendCommand;
};

constexpr const char* kReport = "Zpráva o stavu výstavby"_cp;
constexpr const char* kProtocol = "Protokol o stavu výstavby"_cp;
constexpr const char* kMonitoring = "Zpráva o stavu výstavby spojená se stavebním monitoringem"_cp;
constexpr const char* kInsurance = "Protokol u pojistné události"_cp;
// Equals what TextOrNull gives for a null pointer, so an unused place is expected to be null and
// not an empty text.
constexpr const char* kNoKind = "(null)";
constexpr const char* kEmail = "Odeslat protokol e-mailem";

// Row 6 names the same kind in the first two places, leaves the third null and fills the fourth. A
// null is therefore a gap and not the end of the list, and a reader of the kinds has to go through
// all four.
const ProtocolCase kProtocolRows[] = {
    {1, "1100", {kReport, kProtocol, kMonitoring, kInsurance}, "Vygenerovat protokol pro systém REV"_cp},
    {14, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {2, "1000", {kProtocol, kNoKind, kNoKind, kNoKind}, "Odeslat protokol na iPodatelnu"},
    {25, "1110", {kProtocol, kNoKind, kNoKind, kNoKind}, "Odeslat protokol na ePodatelnu"},
    {3, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {4, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {5, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {6, "1100", {kProtocol, kProtocol, kNoKind, kInsurance}, kEmail},
    {7, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, "Vygenerovat PDF soubor protokolu"},
    {8, "0100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {100, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {101, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {102, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {104, "1100", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {105, "1110", {kProtocol, kProtocol, kNoKind, kInsurance}, kEmail},
    {900, "1110", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {999, "0110", {kProtocol, kNoKind, kNoKind, kNoKind}, kEmail},
    {106, "1100", {kProtocol, kProtocol, kNoKind, kInsurance}, kEmail},
    {107, "1100", {kProtocol, kProtocol, kNoKind, kInsurance}, kEmail},
    {108, "1100", {kProtocol, kProtocol, kNoKind, kInsurance}, kEmail},
};

TEST(MethodologyTablesTest, ProtocolRowsHoldTheirFlagsKindsAndCommand) {
  for (const ProtocolCase& c : kProtocolRows) {
    SCOPED_TRACE(c.code);
    const MethodologyProtocolRow& row = *MethodologyProtocolInfo(c.code);
    EXPECT_EQ(row.code, c.code);
    EXPECT_EQ(Digits({row.flag1, row.flag2, row.flag3, row.flag4}), c.flags);
    // The failure message counts the kinds from 1, while the array starts at 0.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextOrNull(row.kinds[i]), c.kinds[i]) << "kind " << i + 1;
    EXPECT_EQ(TextOrNull(row.sendCommand), c.sendCommand);
  }
}

// Shared by the four tests of tables that hold nothing but flags. The length of the string is the
// number of flags in the table: eight, six, six or four.
struct FlagCase {
  std::int16_t code;
  const char* flags;
};

TEST(MethodologyTablesTest, TitlePageRowsHoldTheirFlags) {
  // The digits stand for flags 1 to 8 from left to right, so "10110100" of row 5 means that flags
  // 1, 3, 4 and 6 are set.
  const FlagCase cases[] = {
      {1, "01111010"},   {2, "01111000"},   {3, "01111010"},   {4, "00111000"},   {5, "10110100"},
      {6, "01110010"},   {7, "01111100"},   {8, "01001100"},   {100, "01110010"}, {101, "01110010"},
      {102, "01110010"}, {104, "01110000"}, {105, "01110010"}, {900, "01001100"}, {999, "01111110"},
      {106, "01110010"}, {107, "01110010"}, {108, "01110010"},
  };
  for (const FlagCase& c : cases) {
    const MethodologyTitleRow& row = *MethodologyTitleFlags(c.code);
    // Fails when the row is missing and the lookup answered the end row, whose flags equal those
    // of several other rows.
    EXPECT_EQ(row.code, c.code);
    EXPECT_EQ(Digits({row.flag1, row.flag2, row.flag3, row.flag4, row.flag5, row.flag6, row.flag7, row.flag8}),
              c.flags)
        << c.code;
  }
}

TEST(MethodologyTablesTest, IdentificationRowsHoldTheirFlags) {
  // Row 3 is the only one that requires the owner number, the second digit. Row 2 is the only one
  // with sharesValidated and collectsManualItems, the fourth and fifth.
  const FlagCase cases[] = {
      {1, "001000"},   {2, "100110"},   {3, "011000"},   {4, "001000"},   {5, "001000"},   {6, "001000"},
      {7, "001000"},   {8, "001000"},   {100, "001000"}, {101, "001000"}, {102, "001000"}, {104, "001000"},
      {105, "001000"}, {900, "001000"}, {999, "001000"}, {106, "001000"}, {107, "001000"}, {108, "001000"},
  };
  for (const FlagCase& c : cases) {
    const MethodologyIdentRow& row = *MethodologyIdentFlags(c.code);
    EXPECT_EQ(row.code, c.code);
    EXPECT_EQ(Digits({row.flag1, row.ownerNumberRequired, row.flag3, row.sharesValidated, row.collectsManualItems,
                      row.flag6}),
              c.flags)
        << c.code;
  }
}

TEST(MethodologyTablesTest, FindingsRowsHoldTheirFlags) {
  // The fourth digit, accessParcelsValidated, is set in rows 1 and 106 alone, while leaseAsked and
  // flag 5 are set in all of them.
  const FlagCase cases[] = {
      {1, "100110"},   {2, "110010"},   {3, "100010"},   {4, "100010"},   {5, "100010"},   {6, "100010"},
      {7, "100010"},   {900, "100010"}, {8, "100010"},   {100, "100010"}, {101, "100010"}, {102, "100010"},
      {104, "100010"}, {105, "100010"}, {999, "111010"}, {106, "100110"}, {107, "100010"}, {108, "100010"},
  };
  for (const FlagCase& c : cases) {
    const MethodologyFindingsRow& row = *MethodologyFindingsFlags(c.code);
    EXPECT_EQ(row.code, c.code);
    // Named and numbered fields are mixed here, so the place in this list, not the name, ties a
    // field to its digit.
    EXPECT_EQ(Digits({row.leaseAsked, row.flag2, row.flag3, row.accessParcelsValidated, row.flag5, row.flag6}),
              c.flags)
        << c.code;
  }
}

TEST(MethodologyTablesTest, RiskSectionRowsHoldTheirFlags) {
  // The flood zone, the third digit, is asked in every row. Row 4 has nothing else set, and flag 2
  // is set just in rows 1 and 999.
  const FlagCase cases[] = {
      {1, "1110"},   {2, "1010"},   {3, "1010"},   {4, "0010"},   {5, "1010"},   {6, "1010"},
      {7, "1010"},   {8, "1010"},   {100, "1010"}, {101, "1010"}, {102, "1010"}, {104, "1010"},
      {105, "1010"}, {900, "1010"}, {999, "1110"}, {106, "1010"}, {107, "1010"}, {108, "1010"},
  };
  for (const FlagCase& c : cases) {
    const MethodologyRiskSectionRow& row = *MethodologyRiskSectionFlags(c.code);
    EXPECT_EQ(row.code, c.code);
    EXPECT_EQ(Digits({row.flag1, row.flag2, row.floodZoneAsked, row.flag4}), c.flags) << c.code;
  }
}

TEST(MethodologyTablesTest, RecapitulationRowsHoldTheirFlagsHeadingAndLimit) {
  // Holds the limit apart from the digits because values such as 20 and 100 do not fit into one
  // digit.
  struct Case {
    std::int16_t code;
    const char* flags;  // flags 1 and 2, the heading kind, flags 4 to 8
    double limit;
  };
  // The third digit is a kind from 1 to 4 and not a yes or no, for example 4 in row 1 and 3 in row
  // 999. Row 4 is the one row with the limit 100, and row 102 the only one that has pricesInEuro
  // set.
  const Case cases[] = {
      {1, "11410010", 20},    {14, "11110010", 20},  {2, "11111010", 20},   {3, "11210010", 20},
      {4, "11210110", 100},   {5, "11210010", 20},   {6, "11210010", 20},   {7, "11110010", 20},
      {8, "01110010", 20},    {100, "11210010", 20}, {101, "11210010", 20}, {102, "11110011", 20},
      {104, "11110010", 20},  {105, "11210000", 20}, {900, "01110010", 20}, {999, "11311010", 20},
      {106, "11210010", 20},  {107, "11210010", 20}, {108, "11210010", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const MethodologyRecapitulationRow& row = *MethodologyRecapitulationFlags(c.code);
    EXPECT_EQ(row.code, c.code);
    EXPECT_EQ(Digits({row.priceIndicators, row.purchasePrice, row.commentHeading, row.strengthsWeaknesses,
                      row.priceVariants, row.flag6, row.flag7, row.pricesInEuro}),
              c.flags);
    // Exact comparison is fine here, since whole numbers like 20 and 100 are represented exactly
    // in a double.
    EXPECT_EQ(row.limit, c.limit);
    EXPECT_EQ(row.lastValue, 0u);
  }
}

TEST(MethodologyTablesTest, ValueTermRowsHoldTheirForms) {
  const MethodologyValueTermRow& own = *MethodologyValueTerms(1);
  // All the forms of this row are the same abbreviation, so a text for group 1 reads alike
  // whichever marker it uses.
  for (const char* form : own.forms) EXPECT_EQ(TextOrNull(form), "NHZP");
  const MethodologyValueTermRow& standard = *MethodologyValueTerms(999);
  // The order is that of the markers <oc>, <OC>, <OCS>, <ocou>, <oclé> and <ocych>. Swapping two
  // forms would put the wrong grammatical case into the texts.
  const char* forms[] = {"obvyklá cena"_cp, "Obvyklá cena"_cp, "OC", "obvyklou cenu", "obvyklé ceny"_cp,
                         "obvyklých cen"_cp};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(TextOrNull(standard.forms[i]), forms[i]) << i;
}

// A text with markers and its expected result. The code is a methodology code in the first test
// below and a document kind in the second.
struct MarkerCase {
  const char* text;
  std::int16_t code;
  const char* result;
};

TEST(MethodologyTablesTest, MethodologyFormsReplaceTheFirstOfEachSixMarkers) {
  // Code 11 takes the forms of group 1, while 21, 1081 and 5000 have no row and get the standard
  // ones. The marker <ocu> is not among the six and stays in the text. Just the marker itself is
  // replaced, so "<<oc>>" keeps its outer brackets.
  const MarkerCase cases[] = {
      {"", 21, ""},
      {"Bez značek."_cp, 21, "Bez značek."_cp},
      {"<oc>", 11, "NHZP"},
      {"<oc>", 21, "obvyklá cena"_cp},
      {"<OC> je <ocych>", 21, "Obvyklá cena je obvyklých cen"_cp},
      {"Zjištěná <ocou> a <OCS>."_cp, 21, "Zjištěná obvyklou cenu a OC."_cp},
      {"<oc>|<OC>|<OCS>|<ocou>|<oclé>|<ocych>|<ocu>"_cp, 11, "NHZP|NHZP|NHZP|NHZP|NHZP|NHZP|<ocu>"},
      {"<oc>|<OC>|<OCS>|<ocou>|<oclé>|<ocych>|<ocu>"_cp, 1081,
       "obvyklá cena|Obvyklá cena|OC|obvyklou cenu|obvyklé ceny|obvyklých cen|<ocu>"_cp},
      // Only the first occurrence of each marker, also when they stand side by side.
      {"<oc> a <oc>", 21, "obvyklá cena a <oc>"_cp},
      {"<oc><oc><OC>", 11, "NHZP<oc>NHZP"},
      // Markers match exactly and case-sensitively.
      {"<Oc> <oC> <oc <OCs> <OCS >", 21, "<Oc> <oC> <oc <OCs> <OCS >"},
      {"<ocou>", 9999, "obvyklou cenu"},
      {"<<oc>>", 5000, "<obvyklá cena>"_cp},
  };
  for (const MarkerCase& c : cases) {
    EXPECT_EQ(ReplaceValueTermMarkers(c.text, c.code), c.result) << c.text << " / " << c.code;
  }
}

TEST(MethodologyTablesTest, DocumentFormsReplaceTheFirstOfEachSevenMarkers) {
  // Holds each marker once, so a single case shows all seven forms of a document kind.
  constexpr const char* kAll = "<oc>|<OC>|<OCS>|<ocou>|<oclé>|<ocych>|<ocu>"_cp;
  // Kinds 0 and 1 give the same wording. The seventh marker, <ocu>, is replaced here, unlike in
  // the lookup by methodology. Kind 2 uses one text for <ocou> and <ocu>, while kind 3 needs two,
  // "tržní hodnotou" and "tržní hodnotu", so the two markers must not be merged.
  const MarkerCase cases[] = {
      {kAll, 0, "NHZP|NHZP|NHZP|NHZP|NHZP|NHZP|NHZP"},
      {kAll, 1, "NHZP|NHZP|NHZP|NHZP|NHZP|NHZP|NHZP"},
      {kAll, 2, "obvyklá cena|Obvyklá cena|OC|obvyklou cenu|obvyklé ceny|obvyklých cen|obvyklou cenu"_cp},
      {kAll, 3, "tržní hodnota|Tržní hodnota|TH|tržní hodnotou|tržní hodnoty|tržních hodnot|tržní hodnotu"_cp},
      {"<ocou> a <OCS>", 3, "tržní hodnotou a TH"_cp},
      {"<ocu><ocu>", 3, "tržní hodnotu<ocu>"_cp},
      {"", 3, ""},
      {"Bez značek."_cp, 2, "Bez značek."_cp},
      // Kinds the program does not know leave the text as it is.
      {"<oc> <ocu>", 4, "<oc> <ocu>"},
      {"<oc> <ocu>", 255, "<oc> <ocu>"},
  };
  for (const MarkerCase& c : cases) {
    // The kinds used here are not negative, so the conversion to an unsigned number keeps their
    // value.
    EXPECT_EQ(ReplaceValueTermMarkersForDocument(c.text, std::uint32_t(c.code)), c.result)
        << c.text << " / " << c.code;
  }
}

}  // namespace
