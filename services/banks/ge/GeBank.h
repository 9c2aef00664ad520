#pragma once

struct TBank;

// MONETA Money Bank, with its building society (Brandhof's methodology 42) listed again in its group.
const TBank& GeBank();
