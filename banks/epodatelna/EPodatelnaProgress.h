#pragma once

#include <cstdint>

#include "platform/rtl/text/AnsiString.h"

// What the ePodatelna's progress window shows of a transfer, without the window.

// "Data (odeslaná / celkem): 12 kB / 40 kB", or "přijatá" for received data; whole kB cut down.
AnsiString EPodatelnaTransferText(bool sent, std::uint64_t bytes, std::uint64_t totalBytes);

// The bar's position while the current upload has sent bytes of its total: the upload's share
// of the bar (span, in percent) in proportion, from its base; the base alone without a total.
int EPodatelnaBarPosition(std::uint64_t bytes, std::uint64_t totalBytes, int base, int span);
