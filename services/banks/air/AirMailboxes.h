#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Air Bank's appraisal mailbox among the services' addresses, in its place on the services' page.
inline constexpr TBankMailbox kAirBankMailbox{"AirBank", "Air Bank – schránka pro odhady"_cp, 140};
inline constexpr TBankMailbox kAirBankMailboxes[] = {kAirBankMailbox};
