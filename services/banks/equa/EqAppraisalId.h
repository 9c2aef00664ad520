#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXConsistList;
struct TAppraisalCheckInput;
class TKXDataObject;
class TKXReview;

// Equa bank's own rules of an appraisal (methodology group 100) and the appraisal identifier
// the bank asks for (methodology 1001).

// Adds an error for each rule the appraisal breaks, in this order: the purpose of the
// valuation, the appraisal number (empty or 1 to 999), the orderer's town and postcode, the
// kind of credit, and the usual price of the current state when a future state is valued. The
// result is always 0.
int CheckEqAppraisal(TKXDataObject& root, TKXConsistList& list);

// The identifier "Identifikator odhadu": the bank settings' "Equabank.Osobni cislo", the last
// two characters of "Datum vyhotoveni", the appraisal number sanitised and written in three
// characters ("007"), and the last five upper-case hexadecimal digits of the tick count
// divided by 128. It is built when empty, and again when the personal number, the year or the
// appraisal number differs from the one it was built from (kept in "Identifikator check",
// "Datum check" and "Odhad cislo check"). The result passed in is returned unchanged.
double BuildEqAppraisalId(TKXReview& review, TKXDataObject& report, double result);
// The same on the root record with the tick count given, in milliseconds.
void BuildEqAppraisalId(TKXDataObject& root, std::uint64_t tickMilliseconds);

// CheckEqAppraisal as the bank registers it.
void EqBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
