#pragma once

// Installs the frame makers of the market comparison and the market yield and the market
// comparison's comparable window; called once at start-up.
void InstallComparisonFrames();
