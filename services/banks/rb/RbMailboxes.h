#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Raiffeisenbank's and its building society's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kRbMailbox{"RB", "RB – schránka pro odhady"_cp, 30};
inline constexpr TBankMailbox kRstsMailbox{"RSTS", "Stavební spořitelna RB – schránka pro odhady"_cp, 40};
inline constexpr TBankMailbox kRbMailboxes[] = {kRbMailbox, kRstsMailbox};
