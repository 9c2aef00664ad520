#pragma once

struct TBank;

// Banka Creditas.
const TBank& CredBank();
