#pragma once

struct TBank;

// The Brandhof mortgage bank and its building society (now MONETA's, listed again there).
const TBank& BhBank();
