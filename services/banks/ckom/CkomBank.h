#pragma once

struct TBank;

// The Czech chamber of property appraisers: no deliveries.
const TBank& CkomBank();
