#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// Artesa's mailboxes among the services' addresses, in their places on the services' page.
inline constexpr TBankMailbox kArtesaMailbox{"Artesa", "Artesa – schránka pro odhady"_cp, 90};
inline constexpr TBankMailbox kArtesaMailboxes[] = {kArtesaMailbox};
