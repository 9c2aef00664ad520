/*
 * Checks, code by code, which section switches, captions and value terms a methodology gets, and
 * how value-term markers in a text are replaced. One table, kSectionCases, holds the expected
 * values, and three tests walk it, each for its own part: sending and sections, protocols,
 * recapitulation and value term. Digits and TextOrNull turn the sets into strings that compare by
 * content. The marker tests cover two functions, one choosing the forms by methodology code, the
 * other by document kind.
 */
#include "appraisal/document/methodology/BankSectionRules.h"

#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// The test program registers the program's banks at its start.

// Switches as one digit each, in the order of the set's members.
std::string Digits(std::initializer_list<int> values) {
  std::string digits;
  for (int value : values) digits += std::to_string(value);
  return digits;
}

// Null stays null, so that a missing caption is told from an empty one.
std::string TextOrNull(const char* text) { return text ? text : "(null)"; }

TEST(BankSectionRulesTest, GroupIsTheCodeDividedByTen) {
  struct Case {
    std::int16_t code;
    std::uint32_t group;
  };
  // The code is widened to unsigned 32 bits before the division, so negative codes give huge
  // groups and not 0: -1 becomes 4294967295, a tenth of which is 429496729, and -32768 becomes
  // 4294934528, which gives 429493452.
  const Case cases[] = {{0, 0},         {9, 0},       {10, 1},      {11, 1},     {25, 2},
                        {1081, 108},    {9001, 900},  {9999, 999},  {32767, 3276},
                        {-1, 429496729}, {-32768, 429493452}};
  for (const Case& c : cases) EXPECT_EQ(MethodologyGroup(c.code), c.group) << c.code;
}

constexpr const char* kReport = "Zpráva o stavu výstavby"_cp;
constexpr const char* kProtocol = "Protokol o stavu výstavby"_cp;
constexpr const char* kMonitoring = "Zpráva o stavu výstavby spojená se stavebním monitoringem"_cp;
constexpr const char* kInsurance = "Protokol u pojistné události"_cp;
// Has to be the same text as TextOrNull gives for null, since the table expects a null kind
// through this constant.
constexpr const char* kNoKind = "(null)";
constexpr const char* kEstimateMail = "Odeslat odhad e-mailem";
constexpr const char* kProtocolMail = "Odeslat protokol e-mailem";
constexpr const char* kRev = "Vygenerovat protokol pro systém REV"_cp;

// What each methodology gets: the banks' codes, the unlisted codes of a registered group, and
// codes no bank answers for (the defaults).
struct SectionCase {
  // The rows fill these members by position. Several neighbours are all const char*, so a changed
  // order could still compile while values landed in the wrong column; members, rows and macros
  // have to change together.
  std::int16_t code;
  // Land methods, identification section, deed lists per state, rent analysis, commercial panel,
  // clear on subject change, cost assessment.
  const char* sending;
  const char* estimateCommand;
  // Not the same as protocolSend: code 13 has the e-mail text here but the REV text there, and
  // code 1001 has the estimate's text here and the protocol's there.
  const char* protocolCommand;
  // Protocols taken, order panel.
  const char* protocols;
  const char* kinds[4];
  const char* protocolSend;
  // Address, name, takeover, appraiser number, in presence of, count.
  const char* title;
  // Recorded with unrecorded checked, owner number, single deed for units, shares, manual items.
  const char* identification;
  // Lease, cadastral details, valuation approach, access parcels, description.
  const char* findings;
  // Rating, flood zone.
  const char* risks;
  // Price indicators, purchase price, comment heading, strengths, price variants, internal
  // message, concession, prices in euro.
  const char* recapitulation;
  // 20 in every row but those of codes 41 and 42, which have 100 and whose rating switch is 0.
  double maxRiskRate;
  // The form of "<oc>".
  const char* valueTerm;
};

#define MAIL kEstimateMail, kProtocolMail
#define ONE_KIND {kProtocol, kNoKind, kNoKind, kNoKind}
// The third slot is null in spite of the name: the protocol caption fills the first two and the
// insurance one the fourth. The slots are compared one by one, so the position counts.
#define FOUR_KINDS {kProtocol, kProtocol, kNoKind, kInsurance}
// Fills all the members after the code. The title digits 011100, for example, mean name, takeover
// and appraiser number on, and address, in presence of and count off.
#define DEFAULTS "0101001", MAIL, "10", FOUR_KINDS, kProtocolMail, "011100", "00100", "10001", "11", "11210010", 20, "obvyklá cena"_cp

// Codes 11, 13 and 14 share group 1 but differ, so a set can belong to a single code as well as to
// a group. The rows for 1 and 999 are not reached by division: 1 / 10 = 0 and 999 / 10 = 99, yet
// they expect the values of codes 11 and 9999, whose groups are 1 and 999.
const SectionCase kSectionCases[] = {
    {11, "1111101", "Vygenerovat odhad pro systém REV"_cp, kRev, "10", {kReport, kProtocol, kMonitoring, kInsurance},
     kRev, "011110", "00100", "10011", "11", "11410010", 20, "NHZP"},
    {12, "1111101", "Vygenerovat odhad pro systém REV"_cp, kRev, "10", {kReport, kProtocol, kMonitoring, kInsurance},
     kRev, "011110", "00100", "10011", "11", "11410010", 20, "NHZP"},
    {13, "1101101", MAIL, "10", {kReport, kProtocol, kMonitoring, kInsurance}, kRev, "011110", "00100", "10011", "11",
     "11410010", 20, "NHZP"},
    {14, "1101101", MAIL, "10", ONE_KIND, kProtocolMail, "011110", "00100", "10011", "11", "11110010", 20, "NHZP"},
    {17, "1111101", "Vygenerovat odhad pro systém REV"_cp, kRev, "10", {kReport, kProtocol, kMonitoring, kInsurance},
     kRev, "011110", "00100", "10011", "11", "11410010", 20, "NHZP"},
    {21, "0100001", "Odeslat odhad na iPodatelnu", "Odeslat protokol na iPodatelnu", "10", ONE_KIND,
     "Odeslat protokol na iPodatelnu", "011110", "10011", "11001", "11", "11111010", 20, "obvyklá cena"_cp},
    {22, "0100001", "Odeslat odhad na iPodatelnu", "Odeslat protokol na iPodatelnu", "10", ONE_KIND,
     "Odeslat protokol na iPodatelnu", "011110", "10011", "11001", "11", "11111010", 20, "obvyklá cena"_cp},
    {23, "0100001", "Odeslat odhad na server ČSOB"_cp, "Odeslat protokol na server ČSOB"_cp, "10", ONE_KIND,
     "Odeslat protokol na iPodatelnu", "011110", "10011", "11001", "11", "11111010", 20, "obvyklá cena"_cp},
    {24, "0100001", "Odeslat odhad na iPodatelnu", "Odeslat protokol na iPodatelnu", "10", ONE_KIND,
     "Odeslat protokol na iPodatelnu", "011110", "10011", "11001", "11", "11111010", 20, "obvyklá cena"_cp},
    // The building society's own sending and protocols; the rest is its group's.
    {25, "0100001", "Odeslat odhad na ePodatelnu", "Odeslat protokol na ePodatelnu", "11", ONE_KIND,
     "Odeslat protokol na ePodatelnu", "011110", "10011", "11001", "11", "11111010", 20, "obvyklá cena"_cp},
    {31, "0101001", MAIL, "10", ONE_KIND, kProtocolMail, "011110", "01100", "10001", "11", "11210010", 20,
     "obvyklá cena"_cp},
    {32, "0101001", MAIL, "10", ONE_KIND, kProtocolMail, "011110", "01100", "10001", "11", "11210010", 20,
     "obvyklá cena"_cp},
    {41, "0101001", MAIL, "10", ONE_KIND, kProtocolMail, "001110", "00100", "10001", "01", "11210110", 100,
     "obvyklá cena"_cp},
    // Listed again by another bank, the code stays its first bank's.
    {42, "0101001", MAIL, "10", ONE_KIND, kProtocolMail, "001110", "00100", "10001", "01", "11210110", 100,
     "obvyklá cena"_cp},
    {51, "0101001", MAIL, "10", ONE_KIND, kProtocolMail, "101101", "00100", "10001", "11", "11210010", 20,
     "obvyklá cena"_cp},
    {61, DEFAULTS},
    {71, "0100001", "Vygenerovat XML a PDF soubor odhadu", "Vygenerovat PDF soubor protokolu", "10", ONE_KIND,
     "Vygenerovat PDF soubor protokolu", "011111", "00100", "10001", "11", "11110010", 20, "obvyklá cena"_cp},
    {81, "0101001", MAIL, "00", ONE_KIND, kProtocolMail, "010011", "00100", "10001", "11", "01110010", 20,
     "obvyklá cena"_cp},
    {1001, "0101101", kEstimateMail, kEstimateMail, "10", ONE_KIND, kProtocolMail, "011100", "00100", "10001", "11",
     "11210010", 20, "obvyklá cena"_cp},
    {1011, "0101101", kEstimateMail, kEstimateMail, "10", ONE_KIND, kProtocolMail, "011100", "00100", "10001", "11",
     "11210010", 20, "obvyklá cena"_cp},
    {1021, "0101101", kEstimateMail, kEstimateMail, "10", ONE_KIND, kProtocolMail, "011100", "00100", "10001", "11",
     "11110011", 20, "obvyklá cena"_cp},
    {1041, "0101001", kEstimateMail, kEstimateMail, "10", ONE_KIND, kProtocolMail, "011100", "00100", "10001", "11",
     "11110010", 20, "obvyklá cena"_cp},
    {1051, "0101001", MAIL, "11", FOUR_KINDS, kProtocolMail, "011100", "00100", "10001", "11", "11210000", 20,
     "obvyklá cena"_cp},
    {1061, "0101001", MAIL, "10", FOUR_KINDS, kProtocolMail, "011100", "00100", "10011", "11", "11210010", 20,
     "obvyklá cena"_cp},
    {1071, DEFAULTS},
    {1081, DEFAULTS},
    {9001, "0101001", MAIL, "11", ONE_KIND, kProtocolMail, "010011", "00100", "10001", "11", "01110010", 20,
     "obvyklá cena"_cp},
    {9999, "1101001", MAIL, "01", ONE_KIND, kProtocolMail, "011111", "00100", "11101", "11", "11311010", 20,
     "obvyklá cena"_cp},
    {1031, DEFAULTS},
    {5000, DEFAULTS},
    {0, DEFAULTS},
    {108, DEFAULTS},
    // A code that is a registered group's own number reads that group's sets.
    {1, "1111101", "Vygenerovat odhad pro systém REV"_cp, kRev, "10", {kReport, kProtocol, kMonitoring, kInsurance},
     kRev, "011110", "00100", "10011", "11", "11410010", 20, "NHZP"},
    {999, "1101001", MAIL, "01", ONE_KIND, kProtocolMail, "011111", "00100", "11101", "11", "11311010", 20,
     "obvyklá cena"_cp},
    {32767, DEFAULTS},
    {-1, DEFAULTS},
    {-32768, DEFAULTS},
};

#undef DEFAULTS
#undef FOUR_KINDS
#undef ONE_KIND
#undef MAIL

TEST(BankSectionRulesTest, EachMethodologySendsAndShowsItsSections) {
  for (const SectionCase& c : kSectionCases) {
    SCOPED_TRACE(c.code);
    // The result is dereferenced at once, here and for the other sets, so every code in the table
    // has to yield a set, even 0 and the negative ones; where no bank answers, that is the
    // defaults.
    const TBankSending& sending = *MethodologySendInfo(c.code);
    // The members have to stand in the order given in SectionCase's comments. For code 21 the
    // expected 0100001 means that only the identification section and the cost assessment are on.
    EXPECT_EQ(Digits({sending.landMethods, sending.identificationSection, sending.deedListsPerState,
                      sending.rentAnalysis, sending.commercialPanel, sending.clearOnSubjectChange,
                      sending.costAssessment}),
              c.sending);
    EXPECT_EQ(TextOrNull(sending.estimateCommand), c.estimateCommand);
    EXPECT_EQ(TextOrNull(sending.protocolCommand), c.protocolCommand);

    const TBankTitlePanels& title = *MethodologyTitleFlags(c.code);
    EXPECT_EQ(Digits({title.address, title.name, title.takeover, title.appraiserNumber, title.inPresenceOf,
                      title.count}),
              c.title);
    const TBankIdentification& identification = *MethodologyIdentFlags(c.code);
    EXPECT_EQ(Digits({identification.recordedWithUnrecordedChecked, identification.ownerNumberRequired,
                      identification.singleDeedForUnits, identification.sharesValidated,
                      identification.collectsManualItems}),
              c.identification);
    const TBankFindings& findings = *MethodologyFindingsFlags(c.code);
    EXPECT_EQ(Digits({findings.leaseAsked, findings.cadastralDetails, findings.valuationApproach,
                      findings.accessParcelsValidated, findings.description}),
              c.findings);
    const TBankRiskSection& risks = *MethodologyRiskSectionFlags(c.code);
    EXPECT_EQ(Digits({risks.rating, risks.floodZoneAsked}), c.risks);
  }
}

TEST(BankSectionRulesTest, EachMethodologyTakesItsProtocols) {
  for (const SectionCase& c : kSectionCases) {
    SCOPED_TRACE(c.code);
    const TBankProtocols& protocols = *MethodologyProtocolInfo(c.code);
    EXPECT_EQ(Digits({protocols.taken, protocols.orderPanel}), c.protocols);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TextOrNull(protocols.kinds[i]), c.kinds[i]) << "kind " << i + 1;
    EXPECT_EQ(TextOrNull(protocols.sendCommand), c.protocolSend);
  }
}

TEST(BankSectionRulesTest, EachMethodologyRecapitulatesAndNamesItsValue) {
  for (const SectionCase& c : kSectionCases) {
    SCOPED_TRACE(c.code);
    const TBankRecapitulation& recapitulation = *MethodologyRecapitulationFlags(c.code);
    EXPECT_EQ(Digits({recapitulation.priceIndicators, recapitulation.purchasePrice, recapitulation.commentHeading,
                      recapitulation.strengthsWeaknesses, recapitulation.priceVariants,
                      recapitulation.internalMessage, recapitulation.concession, recapitulation.pricesInEuro}),
              c.recapitulation);
    EXPECT_EQ(recapitulation.maxRiskRate, c.maxRiskRate);
    // The table has no column for this one: 0 is expected for every code in it.
    EXPECT_EQ(recapitulation.minRightYears, 0u);
    // Only the first of the six forms is compared here; ValueTermFormsOfTheBanks goes through all
    // of them for three codes.
    EXPECT_EQ(TextOrNull(MethodologyValueTerms(c.code)->forms[0]), c.valueTerm);
  }
}

// The group's takes-protocols switch that the title page's offer asks by group.
TEST(BankSectionRulesTest, AGroupTakesProtocolsUnlessItsBankSaysOtherwise) {
  // Agrees with the first digit of the protocols column: codes 81 and 9999 have 0 there, so groups
  // 8 and 999 answer false. Group 103 is that of code 1031, whose row holds the defaults, so
  // protocols are taken by default. The order panel is a separate switch, still 1 for code 9999.
  for (std::uint32_t group : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 100u, 101u, 102u, 104u, 105u, 106u, 107u, 108u, 900u, 103u})
    EXPECT_TRUE(GroupTakesProtocols(group)) << group;
  EXPECT_FALSE(GroupTakesProtocols(8));
  EXPECT_FALSE(GroupTakesProtocols(999));
}

TEST(BankSectionRulesTest, ValueTermFormsOfTheBanks) {
  // In the order of the forms array, which is also that of the markers in the tests below: oc, OC,
  // OCS, ocou, oclé, ocych. Code 11 has one text in all six places, so case and inflection make no
  // difference there.
  const char* usual[] = {"obvyklá cena"_cp, "Obvyklá cena"_cp, "OC", "obvyklou cenu", "obvyklé ceny"_cp,
                         "obvyklých cen"_cp};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TextOrNull(MethodologyValueTerms(11)->forms[i]), "NHZP") << i;
    EXPECT_EQ(TextOrNull(MethodologyValueTerms(9999)->forms[i]), usual[i]) << i;
    EXPECT_EQ(TextOrNull(MethodologyValueTerms(5000)->forms[i]), usual[i]) << i;
  }
}

struct MarkerCase {
  const char* text;
  std::int16_t code;
  const char* result;
};

TEST(BankSectionRulesTest, MethodologyFormsReplaceTheFirstOfEachSixMarkers) {
  // The closing bracket is part of a marker, so oc does not match the start of ocou. Each marker's
  // first occurrence counts on its own: with code 11, in two oc markers followed by OC, the first
  // oc and the OC become NHZP and the second oc stays. The marker ocu is not replaced by this
  // function.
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

TEST(BankSectionRulesTest, DocumentFormsReplaceTheFirstOfEachSevenMarkers) {
  constexpr const char* kAll = "<oc>|<OC>|<OCS>|<ocou>|<oclé>|<ocych>|<ocu>"_cp;
  // The code field holds a document kind here. Kinds 0 and 1 give NHZP throughout, 2 and 3 each
  // their own term. The seventh marker, ocu, is replaced too: for kind 3 its form differs from
  // that of ocou, while for kind 2 both read obvyklou cenu.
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
    EXPECT_EQ(ReplaceValueTermMarkersForDocument(c.text, std::uint32_t(c.code)), c.result)
        << c.text << " / " << c.code;
  }
}

}  // namespace
