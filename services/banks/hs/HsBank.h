#pragma once

struct TBank;

// Horácká spořitelna's group: its bank, its building society and the group's two further banks.
const TBank& HsBank();
