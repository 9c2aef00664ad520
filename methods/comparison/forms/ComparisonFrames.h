#pragma once

// Installs the frame maker of the market comparison; called once at start-up.
void InstallComparisonFrames();
