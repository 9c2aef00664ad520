#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Creditas' mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kCredMailbox{"CRED", "Creditas – schránka pro ocenění"_cp, 80};
inline constexpr TBankMailbox kCredMailboxes[] = {kCredMailbox};
