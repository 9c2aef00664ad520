#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// The mailbox of the e-filing's IT help among the services' addresses, in its place on the
// services' page.
inline constexpr TBankMailbox kCmssHelpMailbox{"CMSSPodpora", "ePodatelna stavební spořitelny – schránka IT podpory"_cp, 190};
inline constexpr TBankMailbox kEPodatelnaMailboxes[] = {kCmssHelpMailbox};
