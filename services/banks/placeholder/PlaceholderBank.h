#pragma once

struct TBank;

// The place kept for the next bank: listed, never offered, with no deliveries and no risks.
const TBank& PlaceholderBank();
