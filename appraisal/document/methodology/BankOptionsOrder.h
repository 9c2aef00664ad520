#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

#include <cstdint>
#include <vector>

// The registered banks that have settings of their own (options.key), in the order the rank
// names (TBankOptions::savedRank or TBankOptions::pageRank): lowest first, the banks that state
// no rank after the ranked ones, each in registration order.
std::vector<const TBankDescription*> BanksByOptionsRank(std::uint8_t TBankOptions::*rank);
