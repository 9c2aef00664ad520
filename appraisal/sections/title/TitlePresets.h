#pragma once

#include <cstdint>

class TKXDataObject;

// The texts and company data that the title page writes at the user's request.

// The preset purposes of valuation, in the menu's order.
inline constexpr int kTitlePurposeCount = 3;
const char* TitlePurpose(int index);

// Writes the bank's company data of the methodology into the title page's ordering client
// ("Objednatel"); false, and nothing written, for a methodology without a preset. detail is
// "MetodikaDetail", which tells the two banks of methodology 21 apart.
bool ApplyBankPreset(TKXDataObject& titlePage, std::int16_t methodology, std::uint32_t detail);

// Whether the bank preset would replace or empty something the ordering client holds, which
// the user is asked about first.
bool BankPresetReplacesEntries(TKXDataObject& titlePage, std::int16_t methodology, std::uint32_t detail);

// The mortgage bank's mailbox for appraisals that methodologies 22 to 24 write into "HB Email".
const char* MortgageBankMailbox();
