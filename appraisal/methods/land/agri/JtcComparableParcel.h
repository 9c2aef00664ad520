#pragma once

#include "core/text/KXString.h"

#include <array>

class TKXDataObject;

// A comparable sold parcel of the JTC index comparison ("Srov_pozemky"), as its dialog checks
// and stores it and the method's list shows it.

// The field that refused the input, for the dialog's focus.
enum class ComparableParcelField : std::uint8_t { None, CadastralArea, Area, Bpej, Price };

// The check before the parcel is stored, in order: the cadastral area's code, the area, a BPEJ
// code that the official list knows, the agreed price. The first failure fills message.
ComparableParcelField CheckComparableParcelInput(TKXDataObject& parcel, TKXString& message);

// "JC" by the official list (0 for a code it lacks) and "JCS" = "CS" / "Vymera", rounded to
// hundredths.
void ComputeComparableParcelUnitPrices(TKXDataObject& parcel);

// The list's line: "Nazev", then "PC", "KKU", "BPEJ" as five digits, "JC" and "JCS" with
// thousands separators and two decimals.
std::array<TKXString, 6> ComparableParcelLine(TKXDataObject& parcel);

// The question when the check fails: "Objekt nelze přidat. " (adding) or "Objekt nelze
// upravit. ", the check's message and " Chcete chybu opravit ?".
TKXString ComparableParcelErrorQuestion(bool adding, const TKXString& message);
