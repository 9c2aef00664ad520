/*
 * Joins the parts in the order given, with "/" between them; an empty list gives an empty number.
 */
#include "appraisal/document/common/AppraisalNumber.h"

AnsiString JoinAppraisalNumberParts(std::initializer_list<AnsiString> parts) {
  AnsiString number;
  for (const AnsiString& part : parts) {
    if (part.empty()) return AnsiString();
    if (!number.empty()) number += "/";
    number += part;
  }
  return number;
}
