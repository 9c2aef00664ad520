#pragma once

#include "appraisal/document/methodology/BankRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"

// The mailboxes of the banks that take their appraisals by e-mail, among the services' addresses,
// in their places on the services' page.
inline constexpr TBankMailbox kOberbankMailbox{"Oberbank", "Oberbank – schránka pro odhady"_cp, 120};
inline constexpr TBankMailbox kOberbankMailboxes[] = {kOberbankMailbox};
inline constexpr TBankMailbox kPartnersMailbox{"Partners", "Partners banka – schránka pro odhady"_cp, 130};
inline constexpr TBankMailbox kPartnersMailboxes[] = {kPartnersMailbox};
inline constexpr TBankMailbox kAirBankMailbox{"AirBank", "Air Bank – schránka pro odhady"_cp, 140};
inline constexpr TBankMailbox kAirBankMailboxes[] = {kAirBankMailbox};
inline constexpr TBankMailbox kEquaMailbox{"EQ", "Equa bank – schránka pro odhady"_cp, 150};
inline constexpr TBankMailbox kEquaNonMortgageMailbox{"EQNehypotecni", "Equa bank – schránka pro odhady k nehypotečním úvěrům"_cp, 160};
inline constexpr TBankMailbox kEquaProtocolMailbox{"EQProtokoly", "Equa bank – schránka pro protokoly"_cp, 170};
inline constexpr TBankMailbox kEquaMailboxes[] = {kEquaMailbox, kEquaNonMortgageMailbox, kEquaProtocolMailbox};
