#pragma once

#include <cstdint>

class TKXDataObject;
struct TBankComparison;

// Keeps the comparables of the market comparison ("DC_POROVNAVACI_TRH") in step with its
// coefficient definitions: the n-th coefficient of every comparable belongs to the n-th
// definition and carries its label ("Id") and name. Labels always follow the position ("F" in
// factor mode, else "K"), so an insert or delete in the middle relabels what follows.

// How the methodology treats the definitions: as coefficients whose product is the total
// coefficient, as factors whose total is typed, or not at all.
enum class DefinitionMode : std::uint8_t { None, Coefficients, Factors };

DefinitionMode DefinitionModeOf(const TBankComparison& rules);
// The labels' prefix is "F" under the rules' factor flag, whatever the mode.
bool LabelsAsFactors(const TBankComparison& rules);

// Whether a definition may be added or removed; a refusal may carry a message for the user
// (code page 1250, caption "Upozornění").
struct DefinitionVerdict {
  bool allowed;
  const char* message;
};
DefinitionVerdict MayAddDefinition(DefinitionMode mode, std::uint16_t definitions);
DefinitionVerdict MayDeleteDefinition(const TBankComparison& rules, TKXDataObject& data, std::uint16_t position);
// Whether the name of the definition may be edited.
bool DefinitionNameEditable(const TBankComparison& rules, TKXDataObject& data, std::uint16_t position);

// Labels the definitions and every comparable's coefficients by their position.
void RelabelCoefficientLists(TKXDataObject& data, bool factorMode);
// After a definition was inserted at the position: every comparable gets a neutral coefficient
// there, and everything is relabelled.
void DefinitionInserted(TKXDataObject& data, std::uint16_t position, bool factorMode);
// After the definition at the position was removed: every comparable loses its coefficient
// there, and what follows is relabelled.
void DefinitionDeleted(TKXDataObject& data, std::uint16_t position, bool factorMode);
// After the definition in the row was edited: its name and label go to every comparable.
void DefinitionChanged(TKXDataObject& data, std::uint16_t row);
// Cuts or extends every comparable's coefficients to the definitions' count and gives each
// the label and name of its definition.
void MatchComparablesToDefinitions(TKXDataObject& data);
// Appends to the comparable a neutral copy of every definition (kind, label, name and
// description, value 1.0).
void AppendFreshCoefficients(TKXDataObject& data, TKXDataObject& comparable);

// The comparable's total coefficient "KC", the rounded product of its coefficients' values
// (1.0 without any), unless it was typed by hand; then its adjusted unit price "UCena" from its
// unit price "JCena", when that is filled.
void UpdateComparableTotal(TKXDataObject& comparable, bool totalTypedByHand);
