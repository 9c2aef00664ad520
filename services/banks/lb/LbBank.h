#pragma once

struct TBank;

// Max banka.
const TBank& LbBank();
