#include "core/export/xsd/Prototypes.h"

#include "core/export/xsd/Log.h"
#include "platform/rtl/text/Cp1250Literal.h"

// The prototypes hold no more than their class: they are constant-initialised, so they exist
// before any start-up code runs and whatever the order of the program's units.
namespace XSD {

constinit Restriction noRestr;
constinit Restriction* const pnoRestr = &noRestr;

constinit const TEMPMaxLen maxLen;
constinit const TEMPMaxTextLen maxTextLen;
constinit const TEMPMinLen minLen;
constinit const TEMPMinExcl minExcl;
constinit const TEMPFracDigits fracDigits;
constinit const TEMPMinIncl minIncl;
constinit const TEMPMaxExcl maxExcl;
constinit const TEMPMaxIncl maxIncl;
constinit const TEMPLength length;
constinit const TEMPTotalDgts totalDgts;
constinit const TEMPEnum tEnum;
constinit const TEMPPattern tPattern;

constinit Restriction* pPosInt = nullptr;
constinit Restriction* pPosLong = nullptr;

Restriction& PosInt() { return minIncl(1) | maxIncl(2147483647.0); }

// 2^63, the double nearest to the largest 64-bit integer.
Restriction& PosLong() { return minIncl(1) | maxIncl(9223372036854775808.0); }

}  // namespace XSD

const char* RestrictionMismatchText() { return "zadaná hodnota neodpovídá její specifikaci podle banky.\n"_cp; }

const char* RestrictionAdjustText() { return "Pro odeslání prosím upravte tuto hodnotu."_cp; }

void InitXsdRestrictions() {
  static int initialisations = 0;
  if (initialisations++ > 0) return;
  XSD::Log::ReInit();
  XSD::pPosInt = &XSD::PosInt();
  XSD::pPosLong = &XSD::PosLong();
}
