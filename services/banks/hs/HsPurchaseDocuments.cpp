/*
 * A fixed table of document kinds, each with its number, short code and displayed text.
 */
#include "services/banks/hs/HsPurchaseDocuments.h"

#include "platform/rtl/text/Cp1250Literal.h"

// The numbers are independent of the position, so rows can be reordered; the zero row marks the
// end.
const BookCodeItem kHsPurchaseDocuments[] = {
    {5, "BKSN", "Budoucí kupní smlouva - návrh"_cp, {}},
    {4, "BKSP", "Budoucí kupní smlouva - podepsaná"_cp, {}},
    {3, "KSN", "Kupní smlouva - návrh"_cp, {}},
    {2, "KSP", "Kupní smlouva - podepsaná"_cp, {}},
    {1, "KSKN", "Kupní smlouva - zavkladovaná v KN"_cp, {}},
    {6, "SDEL", "Dle sdělení"_cp, {}},
    {7, "REZS", "Rezervační smlouva"_cp, {}},
    {0, nullptr, nullptr, {}},
};
