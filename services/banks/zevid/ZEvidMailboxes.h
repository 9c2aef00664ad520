#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// zEvid's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kZEvidMailbox{"zEvid", "zEvid – schránka pro odhady"_cp, 110};
inline constexpr TBankMailbox kZEvidMailboxes[] = {kZEvidMailbox};
