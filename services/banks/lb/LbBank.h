#pragma once

struct TBank;

// Max banka, whose appraisals go with the ZAZI XML.
const TBank& LbBank();
