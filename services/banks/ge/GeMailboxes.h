#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// MONETA's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kGeMailbox{"GE", "MONETA – schránka pro odhady"_cp, 70};
inline constexpr TBankMailbox kGeMailboxes[] = {kGeMailbox};
