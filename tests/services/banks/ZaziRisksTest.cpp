/*
 * Follows the risk answers on their two ways into the export: a word of bits and lists of named
 * rows. The bits depend on the answers alone, whereas a row also needs a definition that gives the
 * question's kind and texts. The first tests look at the naming and numbering of single risks; the
 * later ones fill whole records, starting from the answer 2 everywhere and changing one or a few.
 * The definitions are passed in as a function, which lets a test count the questions asked.
 */
#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/lb/ZaziRisks.h"

#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/records/AppraisalRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<TKXString> ZaziTexts(std::initializer_list<const char*> texts) {
  std::vector<TKXString> list;
  for (const char* text : texts) list.emplace_back(text);
  return list;
}

std::string ZaziNameOf(std::uint8_t kind, std::uint8_t answer, const std::vector<TKXString>& texts) {
  // The dash would show up in the result if the function reported a name without writing one.
  TKXString name("-");
  return ZaziRiskName(kind, answer, texts, name) ? std::string(name.c_str()) : std::string("(none)");
}

// A statement and a pair take their second text on answer 2, while rdkNoRiskOnly takes the first.
// For options the answer is a set of bits, one for each text: 0x05 holds bits 0 and 2 and gives
// A;C. Of 0xC1 only bits 0 and 6 are named, as A;G, since bit 7 is out of range.
TEST(ZaziRiskNameTest, EachKindNamesItsRowOrNone) {
  const auto pair = ZaziTexts({"bez rizika", "riziko"});
  const auto choices = ZaziTexts({"A", "B", "C", "D", "E", "F", "G", "H"});
  struct Case {
    std::uint8_t kind, answer;
    const std::vector<TKXString>& texts;
    const char* name;
  };
  const Case cases[] = {
      {rdkStatement, 2, pair, "riziko"}, {rdkStatement, 1, pair, "(none)"}, {rdkPair, 2, pair, "riziko"},
      {rdkPair, 0, pair, "(none)"},      {rdkNoRiskOnly, 2, pair, "bez rizika"}, {rdkNoRiskOnly, 1, pair, "(none)"},
      {rdkOptions, 0x05, choices, "A;C"}, {rdkOptions, 0x0A, choices, "B;D"},    {rdkOptions, 0, choices, "(none)"},
      // An eighth option is beyond what a row names.
      {rdkOptions, 0x80, choices, "(none)"}, {rdkOptions, 0xC1, choices, "A;G"}, {rdkNone, 2, pair, "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZaziNameOf(c.kind, c.answer, c.texts), c.name) << +c.kind << " " << +c.answer;
  // Bits past the end of the texts are ignored: 0x0F asks for four options, but two exist.
  EXPECT_EQ(ZaziNameOf(rdkOptions, 0x0F, ZaziTexts({"A", "B"})), "A;B");
  // A pair answered 2 needs a second text; with one text there is no row and no read past the end.
  EXPECT_EQ(ZaziNameOf(rdkPair, 2, ZaziTexts({"jen jeden"})), "(none)");
}

// The id is 16 times the group plus the low four bits of the question, so 2 and 4 give 32 + 4 =
// 36. Questions 16 and 17 wrap around and get the ids of 0 and 1.
TEST(ZaziRiskNameTest, IdsCountSixteenAGroup) {
  EXPECT_EQ(ZaziRiskId(2, 4), 36);
  EXPECT_EQ(ZaziRiskId(3, 16), 48);
  EXPECT_EQ(ZaziRiskId(3, 0), 48);
  EXPECT_EQ(ZaziRiskId(0, 17), 1);
}

class ZaziRisksTest : public testing::Test {
 protected:
  // googletest runs this before it constructs the first fixture, so the classes are registered by
  // the time the member records are built from them.
  static void SetUpTestSuite() { RegisterZaziDataClasses(); }

  void SetAll(std::uint8_t answer) {
    for (const char* group : {"Rizika pravo", "Rizika misto", "Rizika bremeno", "Rizika stav"})
      for (std::uint16_t q = 0; q < 18; ++q) risks.SetByte((std::string(group) + ".%").c_str(), answer, q);
  }
  // The % in the path is filled by the index passed last, so one path reaches any question of the
  // group.
  void Set(const char* group, std::uint16_t question, std::uint8_t answer) {
    risks.SetByte((std::string(group) + ".%").c_str(), answer, question);
  }

  // Reads a list of the export record back as pairs of id and name, in list order, for comparison
  // in one step.
  std::vector<std::pair<int, std::string>> Rows(const char* list) {
    std::vector<std::pair<int, std::string>> rows;
    ForEachRecord(record.GetList(list), [&rows](TKXDataObject* row) {
      rows.emplace_back(row->GetWord("Id"), row->GetString("Nazev").c_str());
    });
    return rows;
  }

  TKXDataClassObject root{&DC_TITULNI_STRANA};
  TKXDataClassObject risks{&DC_RIZIKA};
  TKXDataClassObject record{&DC_ZAZI_XML_EXPORT};
};

TEST_F(ZaziRisksTest, EveryBitFollowsItsOwnAnswer) {
  SetAll(2);
  EXPECT_EQ(ZaziRiskBits(risks), 0u);
  // The first place question is a grade: 8 sets its bit and 7 does not, unlike the others, where 2
  // means no risk.
  Set("Rizika misto", 0, 8);
  EXPECT_EQ(ZaziRiskBits(risks), 0x001u);
  Set("Rizika misto", 0, 7);
  EXPECT_EQ(ZaziRiskBits(risks), 0x000u);
  struct Case {
    const char* group;
    std::uint16_t question;
    std::uint32_t bit;
  };
  const Case cases[] = {{"Rizika pravo", 5, 0x002},   {"Rizika misto", 4, 0x004}, {"Rizika bremeno", 0, 0x008},
                        {"Rizika pravo", 0, 0x010},   {"Rizika misto", 2, 0x020}, {"Rizika misto", 1, 0x040},
                        {"Rizika misto", 3, 0x080},   {"Rizika misto", 6, 0x100}, {"Rizika pravo", 6, 0x200},
                        {"Rizika bremeno", 6, 0x400}, {"Rizika stav", 0, 0x000},  {"Rizika pravo", 1, 0x000}};
  for (const Case& c : cases) {
    // Starting again from 2 each time shows that one answer sets its own bit and no other. The two
    // cases expecting 0 are questions without a bit.
    SetAll(2);
    Set(c.group, c.question, 1);
    EXPECT_EQ(ZaziRiskBits(risks), c.bit) << c.group << " " << c.question;
  }
  SetAll(0);
  // An answer of 0 counts as a risk like 1 does, which sets the ten bits 0x002 to 0x400, together
  // 0x7FE. Bit 0x001 stays clear, because a grade of 0 is below its limit.
  EXPECT_EQ(ZaziRiskBits(risks), 0x7FEu);
}

TEST_F(ZaziRisksTest, RowsComeFromTheQuestionsThatAnswerARisk) {
  SetAll(2);
  Set("Rizika misto", 0, 8);
  Set("Rizika bremeno", 4, 0x0A);
  Set("Rizika stav", 1, 1);
  std::vector<std::pair<int, int>> asked;
  const ZaziRiskDefinitions definitions = [&asked](std::uint8_t group, std::uint8_t question,
                                                   std::vector<TKXString>& texts) -> std::uint8_t {
    asked.emplace_back(group, question);
    if (group == 2 && question == 4) {
      texts = {TKXString("A"), TKXString("B"), TKXString("C"), TKXString("D")};
      return rdkOptions;
    }
    if (group == 0 && question == 3) {
      texts = {TKXString(""), TKXString("spor o hranici")};
      return rdkStatement;
    }
    if (group == 3 && question == 1) {
      texts = {TKXString("bez vad"), TKXString("vady")};
      return rdkPair;  // answered 1: no row
    }
    return rdkNone;
  };
  // Only the grade of 8 contributes a bit; the other two changed questions have none and matter
  // for the rows alone.
  EXPECT_EQ(FillZaziRisks(root, record, risks, definitions), 0x001u);
  // The groups are asked 17, 15, 13 and 18 questions, fewer than the 18 stored answers in three of
  // them, and they are asked whatever the answers are.
  EXPECT_EQ(asked.size(), 17u + 15u + 13u + 18u);
  EXPECT_EQ(Rows("Rizika Pravo"), (std::vector<std::pair<int, std::string>>{{3, "spor o hranici"}}));
  // The grade of 8 set a bit but makes no row, since the definition for that question is rdkNone.
  EXPECT_TRUE(Rows("Rizika Misto").empty());
  // Group 2, question 4 gives the id 36, and the answer 0x0A picks the second and fourth text.
  EXPECT_EQ(Rows("Rizika Bremena"), (std::vector<std::pair<int, std::string>>{{36, "B;D"}}));
  EXPECT_TRUE(Rows("Rizika Stav").empty());
}

}  // namespace
