#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Investown's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kInvestownMailbox{"Investown", "Investown – schránka pro odhady"_cp, 100};
inline constexpr TBankMailbox kInvestownMailboxes[] = {kInvestownMailbox};
