#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Horácká spořitelna's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kHsMailbox1{"HS1", "Horácká spořitelna – 1. schránka pro odhady"_cp, 10};
inline constexpr TBankMailbox kHsMailbox2{"HS2", "Horácká spořitelna – 2. schránka pro odhady"_cp, 20};
inline constexpr TBankMailbox kWspkMailbox{"WSPK", "WSPK – schránka pro odhady"_cp, 180};
inline constexpr TBankMailbox kHsMailboxes[] = {kHsMailbox1, kHsMailbox2, kWspkMailbox};
