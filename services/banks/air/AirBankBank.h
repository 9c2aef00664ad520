#pragma once

struct TBank;

// Air Bank, which takes no XML output.
const TBank& AirBankBank();
