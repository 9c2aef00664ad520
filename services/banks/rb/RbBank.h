#pragma once

struct TBank;

// Raiffeisenbank and its building society.
const TBank& RbBank();
