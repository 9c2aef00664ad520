/*
 * Keeps each comparable's coefficient list parallel to the definitions, with position as the only
 * link between them. The definition list is edited by the caller, who first asks the May functions
 * and afterwards reports the edit through DefinitionInserted, DefinitionDeleted or
 * DefinitionChanged, which repeat it in the comparables. Inserts and deletes end in a full
 * relabelling, because labels are derived from positions. The last function turns the coefficient
 * values into the total and the adjusted price.
 */
#include "appraisal/methods/comparison/market/ComparableCoefficients.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <memory>

namespace {

// The count is tested before adding, so 9 definitions allow a tenth and 10 refuse. The messages
// below spell out the same number and must change with it.
constexpr std::uint16_t kKeptMostDefinitions = 10;

TKXList* KeptCoefficients(TKXDataObject& owner) { return owner.GetList("Koeficienty"); }

// Positions are 0-based. Null for a position past the end lets callers pass over a comparable
// whose list is shorter than the definitions.
TKXDataObject* KeptCoefficientAt(TKXDataObject& owner, std::uint16_t position) {
  TKXList* coefficients = KeptCoefficients(owner);
  if (!coefficients || position >= coefficients->GetCount()) return nullptr;
  return static_cast<TKXDataObject*>(coefficients->GetItem(position)->GetInternalData());
}

std::uint16_t KeptCoefficientCount(TKXDataObject& owner) {
  TKXList* coefficients = KeptCoefficients(owner);
  return coefficients ? coefficients->GetCount() : 0;
}

bool KeptIsMandatoryKind(TKXDataObject& definition) {
  const std::uint32_t kind = definition.GetDword("Typ");
  return kind == kEnergyCoefficient || kind == kPhysicalRisksCoefficient;
}

// One flag is enough to protect both kinds: with only energyCoefficient set, a physical risks
// definition is protected too.
bool KeptProtectsMandatory(const TBankComparison& rules) {
  return rules.energyCoefficient || rules.physicalRisksCoefficient;
}

// Numbering starts at 1 through the pre-increment, so the record at position 0 gets "K1" or "F1".
void KeptRelabel(TKXDataObject& owner, bool factorMode) {
  std::size_t position = 0;
  ForEachRecord(KeptCoefficients(owner), [&](TKXDataObject* coefficient) {
    coefficient->SetString("Id", CoefficientLabel(factorMode, ++position));
  });
}

void KeptCopyLabelAndName(TKXDataObject& from, TKXDataObject& to) {
  to.SetString("Id", from.GetString("Id"));
  to.SetString("Nazev", from.GetString("Nazev"));
}

// A coefficient with its class's defaults ("Typ" 0, "Hodnota" 1.0), inserted at the position.
TKXDataObject* KeptInsertNeutral(TKXDataObject& owner, std::uint16_t position) {
  TKXList* coefficients = KeptCoefficients(owner);
  TKXDataClass* elementClass = owner.GetListClass("Koeficienty");
  if (!coefficients || !elementClass) return nullptr;
  // The smart pointer holds the record until the insert is done; release then leaves it to the
  // list, and the returned pointer is only borrowed.
  auto coefficient = std::make_unique<TKXDataClassObject>(elementClass);
  coefficients->Insert(coefficient.get(), position);
  return coefficient.release();
}

}  // namespace

// Coefficients win when both flags are set. LabelsAsFactors looks at the factor flag alone, so
// such rules give coefficient mode with "F" labels.
DefinitionMode DefinitionModeOf(const TBankComparison& rules) {
  if (rules.coefficientMode) return DefinitionMode::Coefficients;
  if (rules.factorMode) return DefinitionMode::Factors;
  return DefinitionMode::None;
}

bool LabelsAsFactors(const TBankComparison& rules) { return rules.factorMode != 0; }

DefinitionVerdict MayAddDefinition(DefinitionMode mode, std::uint16_t definitions) {
  switch (mode) {
    case DefinitionMode::Coefficients:
      if (definitions < kKeptMostDefinitions) return {true, nullptr};
      return {false, "Nelze přidat další koeficient. Maximální počet koeficientů je 10."_cp};
    case DefinitionMode::Factors:
      if (definitions < kKeptMostDefinitions) return {true, nullptr};
      return {false, "Nelze přidat další faktor. Maximální počet faktorů je 10."_cp};
    // Without a mode the refusal has no message, so a caller must expect null next to allowed ==
    // false.
    case DefinitionMode::None:
      break;
  }
  return {false, nullptr};
}

DefinitionVerdict MayDeleteDefinition(const TBankComparison& rules, TKXDataObject& data, std::uint16_t position) {
  const std::uint16_t definitions = KeptCoefficientCount(data);
  switch (DefinitionModeOf(rules)) {
    case DefinitionMode::Coefficients: {
      // Testing for one or fewer also covers a missing or empty list, whose count is 0.
      if (definitions <= 1)
        return {false, "Nelze odstranit poslední koeficient. Alespoň jeden koeficient musí být zadaný."_cp};
      TKXDataObject* definition = KeptCoefficientAt(data, position);
      // A mandatory coefficient is refused silently, unlike the last remaining one.
      if (definition && KeptProtectsMandatory(rules) && KeptIsMandatoryKind(*definition)) return {false, nullptr};
      return {true, nullptr};
    }
    case DefinitionMode::Factors:
      if (definitions <= 1) return {false, "Nelze odstranit poslední faktor. Alespoň jeden faktor musí být zadaný."_cp};
      return {true, nullptr};
    case DefinitionMode::None:
      break;
  }
  return {false, nullptr};
}

bool DefinitionNameEditable(const TBankComparison& rules, TKXDataObject& data, std::uint16_t position) {
  if (DefinitionModeOf(rules) != DefinitionMode::Coefficients) return false;
  TKXDataObject* definition = KeptCoefficientAt(data, position);
  // In coefficient mode a position without a definition counts as editable, since there is no
  // mandatory kind to protect.
  return !(definition && KeptProtectsMandatory(rules) && KeptIsMandatoryKind(*definition));
}

void RelabelCoefficientLists(TKXDataObject& data, bool factorMode) {
  KeptRelabel(data, factorMode);
  ForEachRecord(data.GetList("Seznam"), [&](TKXDataObject* comparable) { KeptRelabel(*comparable, factorMode); });
}

void DefinitionInserted(TKXDataObject& data, std::uint16_t position, bool factorMode) {
  ForEachRecord(data.GetList("Seznam"), [&](TKXDataObject* comparable) {
    // A shorter list takes the coefficient at its end: position 5 in a list of 3 becomes 3. The
    // new record gets its label from the relabelling below, while its name arrives only with
    // DefinitionChanged or MatchComparablesToDefinitions.
    const std::uint16_t at = std::min(position, KeptCoefficientCount(*comparable));
    KeptInsertNeutral(*comparable, at);
  });
  RelabelCoefficientLists(data, factorMode);
}

void DefinitionDeleted(TKXDataObject& data, std::uint16_t position, bool factorMode) {
  ForEachRecord(data.GetList("Seznam"), [&](TKXDataObject* comparable) {
    // The position is the one the definition had before its removal; comparables that do not reach
    // it lose nothing.
    if (TKXDataObject* coefficient = KeptCoefficientAt(*comparable, position))
      KeptCoefficients(*comparable)->Remove(coefficient);
  });
  RelabelCoefficientLists(data, factorMode);
}

void DefinitionChanged(TKXDataObject& data, std::uint16_t row) {
  TKXDataObject* definition = KeptCoefficientAt(data, row);
  if (!definition) return;
  // Only label and name are overwritten, so the values and descriptions entered for the
  // comparables survive a renaming.
  ForEachRecord(data.GetList("Seznam"), [&](TKXDataObject* comparable) {
    if (TKXDataObject* coefficient = KeptCoefficientAt(*comparable, row))
      KeptCopyLabelAndName(*definition, *coefficient);
  });
}

void MatchComparablesToDefinitions(TKXDataObject& data) {
  const std::uint16_t definitions = KeptCoefficientCount(data);
  ForEachRecord(data.GetList("Seznam"), [&](TKXDataObject* comparable) {
    TKXList* coefficients = KeptCoefficients(*comparable);
    if (!coefficients) return;
    // The surplus goes from the end, so the leading coefficients keep their values: with 5
    // coefficients and 3 definitions, the fifth and then the fourth are removed.
    while (coefficients->GetCount() > definitions)
      coefficients->Remove(coefficients->GetItem(coefficients->GetCount() - 1));
    // The insert is part of the condition, so a failed one ends the loop instead of repeating it
    // forever.
    while (coefficients->GetCount() < definitions && KeptInsertNeutral(*comparable, TKXList::kEnd)) {
    }
    for (std::uint16_t j = 0; j < definitions; ++j)
      KeptCopyLabelAndName(*KeptCoefficientAt(data, j), *KeptCoefficientAt(*comparable, j));
  });
}

// Nothing is cleared first: a comparable that already has coefficients keeps them in front of the
// new ones, so this suits one with an empty list.
void AppendFreshCoefficients(TKXDataObject& data, TKXDataObject& comparable) {
  ForEachRecord(KeptCoefficients(data), [&](TKXDataObject* definition) {
    TKXDataObject* coefficient = KeptInsertNeutral(comparable, TKXList::kEnd);
    if (!coefficient) return;
    coefficient->SetDword("Typ", definition->GetDword("Typ"));
    KeptCopyLabelAndName(*definition, *coefficient);
    coefficient->SetString("Popis", definition->GetString("Popis"));
    coefficient->SetDouble("Hodnota", 1.0);
  });
}

void UpdateComparableTotal(TKXDataObject& comparable, bool totalTypedByHand) {
  if (!totalTypedByHand) {
    double product = 1.0;
    ForEachRecord(KeptCoefficients(comparable),
                  [&](TKXDataObject* coefficient) { product *= coefficient->GetDouble("Hodnota"); });
    // Only the finished product is rounded, and the price below uses the rounded total: 1.05 and
    // 0.95 give 0.9975, stored as 1.00, so a unit price of 30000 stays 30000 and does not become
    // 29925.
    comparable.SetDouble("KC", RoundTo2Decimals(product));
  }
  const double unitPrice = comparable.GetDouble("JCena");
  // The total is read back from the record, so a typed one takes the same path as a computed one.
  // An empty unit price leaves the adjusted price as it was.
  if (!std::isnan(unitPrice)) comparable.SetDouble("UCena", RoundTo2Decimals(unitPrice * comparable.GetDouble("KC")));
}
