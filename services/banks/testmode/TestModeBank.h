#pragma once

struct TBank;

// The test mode: listed, never offered, with no deliveries.
const TBank& TestModeBank();
