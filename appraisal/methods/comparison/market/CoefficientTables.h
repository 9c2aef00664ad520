#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>

class TKXDataObject;

// Constant tables of coefficient kinds of the market comparison: the mandatory coefficients
// and the two templates of definitions. Each table ends with a row of kind
// kEndOfCoefficientRows. A row's label is not used: labels come from the position.
struct CoefficientRow {
  std::uint32_t kind;
  const char* label;
  // Code page 1250.
  const char* name;
};

inline constexpr std::uint32_t kEndOfCoefficientRows = 9999;

// Kinds with a meaning of their own.
inline constexpr std::uint32_t kEnergyCoefficient = 11;
inline constexpr std::uint32_t kPhysicalRisksCoefficient = 12;

// The coefficients a methodology may require: energy performance (11) and physical risks (12).
extern const CoefficientRow MandatoryCoefficientTable[];
// "Vzorové koeficienty": seven kinds, no kind 7.
extern const CoefficientRow BasicCoefficientTemplate[];
// "Vzorové koeficienty + PENB": the basic seven and the two mandatory kinds.
extern const CoefficientRow PenbCoefficientTemplate[];

// The label of the definition at the 1-based position: "F" in factor mode, else "K", then the
// position.
AnsiString CoefficientLabel(bool factorMode, std::size_t position);

// Appends a coefficient of the kind with the label and name (value 1.0 from the defaults) to
// the owner's "Koeficienty": the method's definitions or a comparable's coefficients.
void AppendCoefficient(TKXDataObject& owner, std::uint32_t kind, const AnsiString& label, const char* name);
