/*
 * Builds the risk lines of a report from the stored marks. One pass over the definition table
 * keeps the applicable rows, finds the list of each row's category and hands the row to the method
 * for its kind: options, single statement or pair. Those methods add the lines and count the
 * present risks, and the count decides at the end whether the report is flagged. Val1 marks a line
 * as a present risk, Val2 as an absent one.
 */
#include "appraisal/sections/risks/RiskReportData.h"

#include "appraisal/sections/risks/RiskCategories.h"
#include "appraisal/sections/risks/RiskDataClasses.h"
#include "appraisal/sections/risks/RiskDefinitionSearch.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Marks other than 2 and 3 give an empty note, so an unanswered item says nothing about the
// valuation.
const char* ConsideredNote(std::uint32_t mark) {
  if (mark == kRiskMarkPresent) return "je zohledněno v TH/OC"_cp;
  if (mark == kRiskMarkNotConsidered) return "není zohledněno v TH/OC"_cp;
  return "";
}

// A severity outside 1 to 3, the unset one included, leaves the note empty.
const char* SeverityNote(std::uint8_t severity) {
  switch (severity) {
    case 1: return "závažnost rizika: nízká"_cp;
    case 2: return "závažnost rizika: střední"_cp;
    case 3: return "závažnost rizika: vysoká"_cp;
    default: return "";
  }
}

// The pollution items of the location, listed also when absent.
bool IsPollutionItem(const RiskDefinition& definition) {
  if (definition.category != rcLocation) return false;
  switch (definition.item) {
    case 10:
    case 11:
    case 13:
    case 14: return true;
    default: return false;
  }
}

bool IsFloodItem(const RiskDefinition& definition) {
  return definition.category == rcLocation && definition.item == 0;
}

// Works for one report only: the count of present risks starts at 0 and is never reset, so each
// fill needs a new object. It keeps references to both records, which must outlive it.
class TRiskReportFill {
 public:
  TRiskReportFill(TKXDataObject* root, TKXDataObject& risks, TKXDataObject& report)
      : context_(root), risks_(risks), report_(report) {
    // Without a root there is no methodology to ask, and the severity note stays off.
    if (root) {
      const auto code = std::int16_t(root->GetDword("Titulni strana.Metodika") & 0xFFFF);
      severityNote_ = GroupHasTrait(TBankTrait::RegisterRiskSeverityNote, MethodologyGroup(code));
    }
  }

  // The texts vector is reused for every row, so its content belongs only to the definition at
  // hand.
  void Run() {
    std::vector<TKXString> texts;
    for (const RiskDefinition& definition : context_.Rows()) {
      if (!context_.Applies(definition)) continue;
      const RiskDefinitionKind kind = RiskDefinitionTexts(definition, texts);
      const RiskCategory* category = FindRiskCategory(definition.category);
      // A row with no wording or with an unknown category has nothing to print or no list to print
      // to, and is passed over without ending the pass.
      if (kind == rdkNone || !category) continue;
      TKXList* lines = report_.GetList(category->reportList);
      if (!lines) continue;
      const std::uint8_t mark = StoredRiskMark(risks_, *category, definition.item);
      if (kind == rdkOptions) ListOptions(definition, mark, *lines);
      if (kind == rdkStatement) ListStatement(definition, texts, mark, *lines);
      if (kind == rdkPair) ListPair(definition, texts, mark, *lines);
      // A definition worded only by the absence of its risk lists nothing.
    }
    if (presentRisks_) report_.SetBool("IsRiziko", true);
  }

 private:
  // The line goes into the list before it is released, so it is not leaked if Insert throws. The
  // returned reference lets the caller fill a line that is already in the list.
  static TKXDataObject& NewLine(TKXList& lines) {
    auto line = std::make_unique<TKXDataClassObject>(&DC_RIZIKA_LIST);
    lines.Insert(line.get());
    return *line.release();
  }

  void ListOptions(const RiskDefinition& definition, std::uint8_t mark, TKXList& lines) {
    // The options come from the first row the search finds for this category and item, which need
    // not be the row being visited.
    const RiskDefinition* found = context_.Find(definition.category, definition.item);
    if (!found || !found->options) return;
    for (const RiskOption* option = found->options; option->bit; ++option) {
      if (!(option->bit & mark)) continue;
      TKXDataObject& line = NewLine(lines);
      line.SetBool("Val1", option->isRisk != 0);
      line.SetString("String1", option->text);
      // A bit has matched, so the mark is not 0 here, and Extend is 0 only for mark 1: marks 2 and
      // 3 both give 1.
      line.SetDword("Extend", mark > 1 ? 1 : 0);
      // The flood item's mark holds option bits and cannot also tell whether the valuation
      // considers the risk, so that answer is read from a field of its own.
      if (IsFloodItem(definition)) line.SetString("Poznamka", ConsideredNote(risks_.GetDword("RizikoPovodniZH")));
      // Counted per chosen option, so one item can add several present risks.
      if (option->isRisk) ++presentRisks_;
    }
  }

  void ListStatement(const RiskDefinition& definition, const std::vector<TKXString>& texts, std::uint8_t mark,
                     TKXList& lines) {
    const TKXString& risk = texts[kRiskStatementText];
    // Marks 2 and 3 both mean a present risk; they differ only in the note that a pollution item
    // gets.
    if (mark == kRiskMarkPresent || mark == kRiskMarkNotConsidered) {
      TKXDataObject& line = NewLine(lines);
      line.SetBool("Val1", true);
      line.SetString("String1", risk);
      if (IsPollutionItem(definition)) line.SetString("Poznamka", ConsideredNote(mark));
      ++presentRisks_;
    } else if (IsPollutionItem(definition) && mark != 0) {
      // A pollution item answered as absent prints the same risk wording, so only Val2 tells the
      // reader that the risk is not there.
      TKXDataObject& line = NewLine(lines);
      line.SetBool("Val2", true);
      line.SetString("String1", risk);
    }
  }

  void ListPair(const RiskDefinition& definition, const std::vector<TKXString>& texts, std::uint8_t mark,
                TKXList& lines) {
    // A pair never answered states nothing: its no-risk text would print as a finding.
    if (mark == 0) return;
    TKXDataObject& line = NewLine(lines);
    line.SetBool("IsVal2", true);
    // In a pair only mark 2 selects the risk text. Any other answered mark prints the no-risk text
    // at index 0 and is not counted.
    if (mark != kRiskMarkPresent) {
      line.SetBool("Val2", true);
      line.SetString("String1", texts[0]);
      return;
    }
    line.SetBool("Val1", true);
    line.SetString("String1", texts[kRiskStatementText]);
    ++presentRisks_;
    // Only the first legal item carries a severity, and only for methodologies whose group has the
    // trait.
    if (severityNote_ && definition.category == rcLegal && definition.item == 0)
      line.SetString("Poznamka", SeverityNote(risks_.GetByte("Rizika pravo zavaznost.#0")));
  }

  TRiskDefinitionContext context_;
  TKXDataObject& risks_;
  TKXDataObject& report_;
  bool severityNote_ = false;
  int presentRisks_ = 0;
};

}  // namespace

void FillRiskReportData(TKXDataObject* root, TKXDataObject* risks, TKXDataObject* report) {
  if (!risks || !report) return;
  TRiskReportFill(root, *risks, *report).Run();
}
