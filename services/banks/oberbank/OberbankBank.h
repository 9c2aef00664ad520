#pragma once

struct TBank;

// Oberbank AG.
const TBank& OberbankBank();
