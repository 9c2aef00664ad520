/*
 * Finds the title page layout for a methodology and the logo that goes with it. The lookup goes
 * from the exact code to the first registered entry to an empty layout, so callers always get a
 * valid reference.
 */
#include "appraisal/sections/title/TitleLayout.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

const char* const kTitleOrderingCaption = "Objednatel";
const char* const kTitleContactCaption = "Vystavitel kontaktního listu"_cp;
const char* const kTitleClientCaption = "Klient";

const TitleLayoutRow& TitleLayoutFor(std::int16_t methodology) {
  // A negative code is no bank's.
  if (methodology > 0)
    if (const TBankMethodology* entry = FindBankMethodology(std::uint32_t(methodology))) return entry->title;
  for (const TBankDescription* bank : RegisteredBanks())
    if (!bank->methodologies.empty()) return bank->methodologies.front().title;
  // Static because the function returns a reference that must outlive the call.
  static const TitleLayoutRow noBank;
  return noBank;
}

AnsiString TitleLogoFile(std::int16_t methodology, std::uint32_t methodologyDetail) {
  const TitleLayoutRow& row = TitleLayoutFor(methodology);
  // logoOf comes first, so the plain logo is not consulted even when logoOf yields null.
  const char* logo = row.logoOf ? row.logoOf(methodologyDetail) : row.logo;
  return logo ? logo : "";
}
