#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>

class TKXDataObject;
class TKXReview;

// The package a ČSOB appraisal or protocol goes in, in the appraisal's folder: the appraiser's
// personal number "HB.Osobni cislo", the kind of property by its group ("_RD_", "_BJ_", "_RCH_",
// "_G_", "_P_", "_BD_", else "_OST_"), the municipality without diacritics, "_", "P_" for a
// protocol (any protocol given), the millisecond clock as 8 upper-case hexadecimal digits and the
// extension. Blanks become "_", and the appraisal's texts are made bare, so that the name stays a
// file of that folder. Empty when the appraisal was never saved.
AnsiString CsobPackageFileName(TKXReview& appraisal, const TKXDataObject* protocol, const AnsiString& extension);

// The part of the package name that tells the kind of property of the type.
const char* CsobPropertyKindPart(std::int16_t propertyType);

// The user number the proxy knows the appraiser by: "HB.Osobni cislo" when it is a whole number.
std::optional<int> CsobUserNumber();
// What the user is told when it is not.
const char* CsobUserNumberMissingText();
