#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// BH's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kBhMailbox{"BH", "BH – schránka pro odhady (balíčky do roku 2020)"_cp, 60};
inline constexpr TBankMailbox kBhMailboxes[] = {kBhMailbox};
