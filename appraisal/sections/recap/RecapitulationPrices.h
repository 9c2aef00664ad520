#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// The figures the recapitulation frame derives when the appraiser types its prices. Empty
// doubles are NaN, an empty area is the DWORD's maximum.

// The usual price in euros at the rate (Kč per euro), half up to whole euros; false, and the
// euro value left alone, when the rate is empty or not above 1.
bool EuroValueAtRate(double value, double rate, double& euro);
// The accepted purchase price per m² of the agricultural land: the usual price (empty as 0)
// over the area, 0 without a price or an area.
double AcceptedPurchasePrice(double usualPrice, std::uint32_t area);
// The purchase price per m²: 0 for an empty price, one of 5 hellers at most, or no area.
double UnitPurchasePrice(double purchasePrice, std::uint32_t area);
// A typed purchase price below 100 Kč is refused unless the user is the bank's own.
bool PurchasePriceAccepted(double purchasePrice, bool bankInternalUser);
// The message of a refused purchase price.
extern const char* const kPurchasePriceRefused;
// The date of the purchase document is checked unless the document is a draft contract.
bool PurchaseDateIsChecked(const AnsiString& documentKind);

// The usual price of the agricultural land from the seven kinds' areas and accepted unit
// prices, half up to tens of thousands of Kč; NaN when a kind with an area has no price.
double AgriculturalUsualPrice(TKXDataObject& recapitulation);
// The sum of the parts' usual prices ("Obvykla cena"), empty values skipped.
double PartsUsualPriceSum(TKXList* rows);

// The typed document kind's menu and the texts its items write ("zavkladovaná" where the menu
// reads "zavkladová").
inline constexpr int kTypedDocumentKindCount = 6;
extern const char* const kTypedDocumentKindMenu[kTypedDocumentKindCount];
extern const char* const kTypedDocumentKindTexts[kTypedDocumentKindCount];
