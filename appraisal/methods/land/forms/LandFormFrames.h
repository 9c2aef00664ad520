#pragma once

// Installs the frame maker of the land valuation by comparison ("Pozemky PM"); called once at
// start-up.
void InstallLandFormFrames();
