#pragma once

struct TBank;

// Equa bank, whose logo changed when Raiffeisenbank took it over.
const TBank& EquaBank();
