#pragma once

// Installs the frames of the agricultural and forest land methods for the object window.
void InstallAgriculturalLandFrames();
