#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Equa bank's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kEquaMailbox{"EQ", "Equa bank – schránka pro odhady"_cp, 150};
inline constexpr TBankMailbox kEquaNonMortgageMailbox{"EQNehypotecni", "Equa bank – schránka pro odhady k nehypotečním úvěrům"_cp, 160};
inline constexpr TBankMailbox kEquaProtocolMailbox{"EQProtokoly", "Equa bank – schránka pro protokoly"_cp, 170};
inline constexpr TBankMailbox kEquaMailboxes[] = {kEquaMailbox, kEquaNonMortgageMailbox, kEquaProtocolMailbox};
