#pragma once

struct TBank;

// The user's own methodology, with the logo and mailbox of the options.
const TBank& UserDefinedBank();
