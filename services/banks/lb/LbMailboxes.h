#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Max banka's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kLbMailbox{"LB", "Max banka – schránka pro odhady"_cp, 50};
inline constexpr TBankMailbox kLbMailboxes[] = {kLbMailbox};
