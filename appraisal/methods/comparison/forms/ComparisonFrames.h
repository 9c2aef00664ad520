#pragma once

// Installs the frame makers of the market comparison and the market yield (also of a rent roll),
// of their unit-by-unit variants for apartment buildings, and the market comparison's comparable
// window; called once at start-up.
void InstallComparisonFrames();
