#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Partners banka's appraisal mailbox among the services' addresses, in its place on the services'
// page.
inline constexpr TBankMailbox kPartnersMailbox{"Partners", "Partners banka – schránka pro odhady"_cp, 130};
inline constexpr TBankMailbox kPartnersMailboxes[] = {kPartnersMailbox};
