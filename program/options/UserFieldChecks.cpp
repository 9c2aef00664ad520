/*
 * Checks a postal code character by character, taking null as empty text; the message is touched
 * only on refusal.
 */
#include "program/options/UserFieldChecks.h"

#include "platform/rtl/text/Cp1250Literal.h"

bool ValidatePostalCode(const char* value, TKXString& message) {
  for (const char* c = value ? value : ""; *c; ++c) {
    if ((*c < '0' || *c > '9') && *c != ' ') {
      message = "Zadané poštovní směrovací číslo obsahuje nesprávný znak."_cp;
      return false;
    }
  }
  return true;
}
