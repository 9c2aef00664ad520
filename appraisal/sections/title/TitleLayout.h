#pragma once

#include "appraisal/document/methodology/BankTitleLayout.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The title page's layout for a methodology code: that of the registered bank's entry of the
// exact code (BankRegistry.h); a code no bank lists takes the layout of the first registered
// entry, and without any bank a layout of no bank at all.
const TitleLayoutRow& TitleLayoutFor(std::int16_t methodology);

// The logo file of the methodology ("HS.png"), decided by the layout's logoOf where it has one;
// empty for one without a shipped logo (one whose logo comes from the options among them).
AnsiString TitleLogoFile(std::int16_t methodology, std::uint32_t methodologyDetail);

// The default captions of the three address groups.
extern const char* const kTitleOrderingCaption;
extern const char* const kTitleContactCaption;
extern const char* const kTitleClientCaption;
