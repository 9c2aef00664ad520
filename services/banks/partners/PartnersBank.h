#pragma once

struct TBank;

// Partners Banka.
const TBank& PartnersBank();
