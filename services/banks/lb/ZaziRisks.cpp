/*
 * Turns the answers to the risk questions into what the bank receives: named rows in four lists
 * and one set of bits. FillZaziRisks walks the groups, asks for each question's kind and texts,
 * reads the answer and lets ZaziRiskName decide whether it makes a row. The bit set is worked out
 * separately from the answers by the rules of zaziRiskBits, without looking at kinds or texts, so
 * a row and a bit do not imply each other.
 */
#include "services/banks/lb/ZaziRisks.h"

#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"

#include <algorithm>
#include <string>

namespace {

struct ZaziRiskGroup {
  const char* answers;
  const char* list;
  std::uint8_t questions;
};

// The position is the group number used for the definitions and for ZaziRiskId, so reordering the
// groups changes both. Questions are numbered from 0 up to the count less one.
constexpr ZaziRiskGroup zaziRiskGroups[] = {
    {"Rizika pravo", "Rizika Pravo", 17},
    {"Rizika misto", "Rizika Misto", 15},
    {"Rizika bremeno", "Rizika Bremena", 13},
    {"Rizika stav", "Rizika Stav", 18},
};

// A bit of the set and the answer that sets it: "at least" sets it at that answer or more,
// otherwise any answer but 2 (the question's "no risk") sets it.
struct ZaziRiskBit {
  std::uint32_t bit;
  const char* answers;
  std::uint8_t question;
  std::uint8_t atLeast;
};

constexpr ZaziRiskBit zaziRiskBits[] = {
    {0x001, "Rizika misto", 0, 8},   {0x002, "Rizika pravo", 5, 0}, {0x004, "Rizika misto", 4, 0},
    {0x008, "Rizika bremeno", 0, 0}, {0x010, "Rizika pravo", 0, 0}, {0x020, "Rizika misto", 2, 0},
    {0x040, "Rizika misto", 1, 0},   {0x080, "Rizika misto", 3, 0}, {0x100, "Rizika misto", 6, 0},
    {0x200, "Rizika pravo", 6, 0},   {0x400, "Rizika bremeno", 6, 0},
};

// A multiple choice names at most this many options.
constexpr std::size_t kZaziChoiceTexts = 7;

std::uint8_t ZaziRiskAnswer(TKXDataObject& risks, const char* answers, std::uint8_t question) {
  return risks.GetByte((std::string(answers) + ".%").c_str(), question);
}

bool ZaziChoiceName(std::uint8_t answer, const std::vector<TKXString>& texts, TKXString& name) {
  bool named = false;
  TKXString joined("");
  // Bit i stands for text i: answer 5 with texts A, B, C gives "A;C". Bits past the texts or past
  // the seventh are ignored, and name is left alone when nothing matches.
  for (std::size_t i = 0; i < std::min(kZaziChoiceTexts, texts.size()); ++i) {
    if (!(answer & (1u << i))) continue;
    if (named) joined += ";";
    joined += texts[i];
    named = true;
  }
  if (named) name = joined;
  return named;
}

}  // namespace

bool ZaziRiskName(std::uint8_t kind, std::uint8_t answer, const std::vector<TKXString>& texts, TKXString& name) {
  // Answer 2 makes the row here, the same answer that leaves a bit without a threshold clear. For
  // rdkOptions 2 is instead a bit mask that picks the second text.
  if ((kind == rdkStatement || kind == rdkPair) && answer == 2 && texts.size() > kRiskStatementText) {
    name = texts[kRiskStatementText];
    return true;
  }
  if (kind == rdkNoRiskOnly && answer == 2 && !texts.empty()) {
    name = texts[0];
    return true;
  }
  if (kind == rdkOptions) return ZaziChoiceName(answer, texts, name);
  return false;
}

// Group 1, question 3 gives 19. Question 16 wraps to 0, so in the groups with more than 16
// questions two rows can share an Id.
std::uint16_t ZaziRiskId(std::uint8_t group, std::uint8_t question) { return std::uint16_t(group * 16 + question % 16); }

std::uint32_t ZaziRiskBits(TKXDataObject& risks) {
  std::uint32_t bits = 0;
  for (const ZaziRiskBit& rule : zaziRiskBits) {
    const std::uint8_t answer = ZaziRiskAnswer(risks, rule.answers, rule.question);
    // A threshold of 0 selects the "not 2" rule. With the threshold 8, answer 7 leaves 0x001 clear
    // and 9 sets it.
    if (rule.atLeast ? answer >= rule.atLeast : answer != 2) bits |= rule.bit;
  }
  return bits;
}

std::uint32_t FillZaziRisks(TKXDataObject& root, TKXDataObject& record, TKXDataObject& risks,
                            const ZaziRiskDefinitions& definitions) {
  std::vector<TKXString> texts;
  for (std::uint8_t group = 0; group < std::size(zaziRiskGroups); ++group) {
    const ZaziRiskGroup& rows = zaziRiskGroups[group];
    for (std::uint8_t question = 0; question < rows.questions; ++question) {
      // The vector is reused, so it is emptied to keep one question's texts from naming the next
      // one's row.
      texts.clear();
      const std::uint8_t kind = definitions ? definitions(group, question, texts)
                                            : ListRiskDefinitions(&root, group, question, &texts);
      TKXString name("");
      if (kind == rdkNone || !ZaziRiskName(kind, ZaziRiskAnswer(risks, rows.answers, question), texts, name)) continue;
      TKXDataObject* row = AppendListRecord(&record, rows.list);
      row->SetWord("Id", ZaziRiskId(group, question));
      row->SetString("Nazev", name);
    }
  }
  return ZaziRiskBits(risks);
}
