/*
 * Walks four groups of risk answers and writes one export record for every item that yields a
 * text. For each group and index, BuildExportRiskLists obtains the item's kind and texts,
 * RiskItemOf turns the stored answer into value, flag and text, AssessmentOf adds a word for a few
 * items, and AppendExportRisk stores the result. The returned bit mask is worked out separately
 * from the raw answers, so items left out of the lists still count in it.
 */
#include "services/xmlexport/appraisal/ExportRiskLists.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct ExportRiskGroup {
  const char* answers;
  const char* list;
  std::uint8_t count;
};

// The position of a row is the group number handed to the risk definitions, and RiskItemOf and
// AssessmentOf compare it with 0 and 1, so the rows must keep their order.
constexpr ExportRiskGroup kExportRiskGroups[] = {
    {"Rizika pravo", "PravniStav", 17},
    {"Rizika misto", "PolohaNemovitosti", 15},
    {"Rizika bremeno", "VecnaBremena", 13},
    {"Rizika stav", "OstatniRizika", 18},
};

// An answer of 2 at the index sets the bit (numbered from 1) of the classification.
struct ExportRiskBit {
  const char* answers;
  std::uint8_t index;
  std::uint8_t bit;
};

// The first row, for instance, sets 1 << 1 = 2 when "Rizika pravo" holds 2 at index 5. Bit 1 has
// no row because RiskClassification sets it by a threshold instead.
constexpr ExportRiskBit kExportRiskBits[] = {
    {"Rizika pravo", 5, 2},   {"Rizika misto", 4, 3}, {"Rizika bremeno", 0, 4}, {"Rizika pravo", 0, 5},
    {"Rizika misto", 2, 6},   {"Rizika misto", 1, 7}, {"Rizika misto", 3, 8},   {"Rizika misto", 6, 9},
    {"Rizika pravo", 6, 10},  {"Rizika bremeno", 6, 11},
};

// A multiple choice keeps one bit per option in its byte, of which the export reads the first
// seven options only.
constexpr std::size_t kRiskChoiceBits = 7;

std::uint8_t ExportRiskAnswer(TKXDataObject* risks, const char* answers, std::uint8_t index) {
  return risks->GetByte((std::string(answers) + ".%").c_str(), index);
}

const char* RiskAssessmentWord(std::uint32_t code) {
  switch (code) {
    case 1:
      return "NENI_RELEVANTNI";
    case 2:
      return "ZHODNOCENO";
    case 3:
      return "NEZHODNOCENO";
    default:
      return "";
  }
}

struct ExportRiskItem {
  // All bits set stands for "no value" and is what the export gets unless a rule or a multiple
  // choice supplies a number.
  std::uint32_t value = 4294967295u;
  bool risk = false;
  TKXString text{""};
  // Stays false when the answer gives nothing to report; BuildExportRiskLists then skips the item.
  bool produced = false;
};

// Joins the texts of the ticked options. Answer 5 has bits 0 and 2 set, so the text becomes
// texts[0] + ";" + texts[2]. With answer 0 the value is still set, but nothing is produced.
void ChoiceRiskItem(TKXDataObject* root, std::uint8_t group, std::uint8_t index, std::uint8_t answer,
                    const std::vector<TKXString>& texts, ExportRiskItem& item) {
  item.value = answer;
  const RiskOption* options = FindRiskDefinition(root, group, index);
  for (std::size_t k = 0; k < kRiskChoiceBits && k < texts.size(); ++k) {
    if (!(answer & (1u << k))) continue;
    if (item.produced) item.text += ";";
    item.text += texts[k];
    item.produced = true;
    // One risky option is enough to flag the whole item; without a definition the flag stays
    // false.
    if (options && options[k].isRisk) item.risk = true;
  }
}

// What the methodology's bank wants of the XML's risks.
struct ExportRiskRules {
  bool values = false;
  bool assessed = false;
};

ExportRiskItem RiskItemOf(TKXDataObject* root, TKXDataObject* risks, const ExportRiskRules& rules, std::uint8_t group,
                          std::uint8_t index, std::uint8_t kind, const std::vector<TKXString>& texts) {
  ExportRiskItem item;
  const std::uint8_t answer = ExportRiskAnswer(risks, kExportRiskGroups[group].answers, index);
  // This must come before the kinds are handled, since the assignments below rebuild the item and
  // carry item.value over.
  if (rules.values && group == 0 && index == 0 && answer == 2)
    item.value = risks->GetByte("Rizika pravo zavaznost.#0");
  if (kind == rdkPair && answer == 2) item = {item.value, true, texts[kRiskStatementText], true};
  // Every answer except 2 is reported here, as a risk, with the marker added to the first text.
  if (kind == rdkNoRiskOnly && answer != 2) {
    item = {item.value, true, texts[0], true};
    item.text += " (NE!!!)";
  }
  if (kind == rdkStatement && answer > 1) {
    item = {item.value, true, texts[kRiskStatementText], true};
    // The masks keep only some of the flags: 0xD2 keeps bits 1, 4, 6 and 7, and 0x1E on the next
    // line bits 1 to 4. A stored 3 is therefore exported as 2 in both cases.
    if (rules.values && group == 1 && index == 7) item.value = risks->GetDword("RizikaSK") & 0xD2u;
    if (rules.values && group == 1 && index == 8) item.value = risks->GetDword("RizikaNK") & 0x1Eu;
  }
  if (kind == rdkStatement && answer == 1) item = {item.value, false, texts[kRiskStatementText], true};
  if (kind == rdkOptions) ChoiceRiskItem(root, group, index, answer, texts, item);
  return item;
}

// Only group 1 has assessments. Index 0 takes its code from a field of its own, while the other
// listed indices use the answer itself as the code, so answer 2 at index 10 gives "ZHODNOCENO".
TKXString AssessmentOf(TKXDataObject* risks, const ExportRiskRules& rules, std::uint8_t group, std::uint8_t index) {
  if (!rules.assessed || group != 1) return TKXString("");
  if (index == 0) return TKXString(RiskAssessmentWord(risks->GetDword("RizikoPovodniZH")));
  if (index == 10 || index == 11 || index == 13 || index == 14)
    return TKXString(RiskAssessmentWord(ExportRiskAnswer(risks, "Rizika misto", index)));
  return TKXString("");
}

void AppendExportRisk(TKXDataObject* exportRisks, const char* list, std::uint8_t index, const ExportRiskItem& item,
                      const TKXString& assessment) {
  auto risk = std::make_unique<TKXDataClassObject>(&DC_XML_RIZIKO);
  risk->SetDword("Id", index);
  risk->SetString("NazevRizika", item.text);
  risk->SetBool("Riziko", item.risk);
  risk->SetDword("Hodnota", item.value);
  risk->SetString("Zhodnoceno", assessment);
  // The list takes the record over; releasing the pointer only after Insert keeps the record owned
  // if Insert throws.
  exportRisks->GetList(list)->Insert(risk.get());
  risk.release();
}

std::uint32_t RiskClassification(TKXDataObject* risks) {
  // Unlike the table rows, this bit needs an answer of at least 8. Answer 9 here plus a 2 at
  // "Rizika pravo" index 5 gives 1 | 2 = 3.
  std::uint32_t bits = ExportRiskAnswer(risks, "Rizika misto", 0) >= 8 ? 1u : 0u;
  for (const ExportRiskBit& row : kExportRiskBits)
    if (ExportRiskAnswer(risks, row.answers, row.index) == 2) bits |= 1u << (row.bit - 1);
  return bits;
}

}  // namespace

std::uint32_t BuildExportRiskLists(TKXDataObject* appraisalRoot, TKXDataObject* exportRisks, TKXDataObject* risks) {
  const std::uint32_t methodologyGroup =
      MethodologyGroup(std::int16_t(appraisalRoot->GetDword("Titulni strana.Metodika")));
  const ExportRiskRules rules{GroupHasTrait(TBankTrait::RiskValuesInXml, methodologyGroup),
                              GroupHasTrait(TBankTrait::AssessedRisksInXml, methodologyGroup)};
  std::vector<TKXString> texts;
  for (std::uint8_t group = 0; group < std::size(kExportRiskGroups); ++group)
    for (std::uint8_t index = 0; index < kExportRiskGroups[group].count; ++index) {
      // The vector is reused for all items, so it is emptied to keep the previous item's texts out
      // of this one.
      texts.clear();
      const std::uint8_t kind = ListRiskDefinitions(appraisalRoot, group, index, &texts);
      if (kind == rdkNone) continue;
      const ExportRiskItem item = RiskItemOf(appraisalRoot, risks, rules, group, index, kind, texts);
      // Skipped items leave gaps in the exported "Id", which is the item's index in its group and
      // not a running number.
      if (!item.produced) continue;
      AppendExportRisk(exportRisks, kExportRiskGroups[group].list, index, item,
                       AssessmentOf(risks, rules, group, index));
    }
  return RiskClassification(risks);
}
