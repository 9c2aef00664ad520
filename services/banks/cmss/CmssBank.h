#pragma once

struct TBank;

// ČSOB's building society, the last methodology of ČSOB's group.
const TBank& CmssBank();
