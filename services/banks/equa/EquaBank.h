#pragma once

struct TBank;

// Equa bank.
const TBank& EquaBank();
