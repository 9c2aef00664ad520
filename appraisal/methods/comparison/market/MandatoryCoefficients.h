#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <functional>

class TKXDataObject;
struct TBankComparison;

// Puts a Yes/No question to the user and tells whether the answer was Yes.
using ComparisonAsker = std::function<bool(const AnsiString& question)>;

// The comparison sheets show ten coefficient definitions; an offer never adds one past them.
inline constexpr std::size_t kShownCoefficientDefinitions = 10;

// Offers the coefficients the methodology requires and the method lacks ("DC_POROVNAVACI_TRH"):
// energy performance under the rules' energy flag, then physical risks under its physical-risks
// flag. Each kind is offered at most once until the appraisal is opened again; each has its
// own mark, so declining one never suppresses the other. Without an asker (no question may be
// asked now) and while the definitions fill the sheets, nothing is asked and the offer stays
// pending. On Yes the definition is appended, labelled by its position, and every comparable
// that lacks the kind gets it too.
void EnsureMandatoryCoefficients(TKXDataObject& data, const TBankComparison& rules, const ComparisonAsker& ask);

// Whether the list of coefficients ("Koeficienty") holds one of the kind.
bool HasCoefficientOfKind(TKXDataObject& owner, std::uint32_t kind);
