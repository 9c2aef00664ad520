#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Oberbank's appraisal mailbox among the services' addresses, in its place on the services' page.
inline constexpr TBankMailbox kOberbankMailbox{"Oberbank", "Oberbank – schránka pro odhady"_cp, 120};
inline constexpr TBankMailbox kOberbankMailboxes[] = {kOberbankMailbox};
