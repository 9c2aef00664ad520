#pragma once

// The commands whose part of the program is not yet installed (the protocol and profile
// editors, signed packages, the price index, the e-filing, and the comparables database and
// market services an installation lacks) say so instead of doing nothing.
// The text is code page 1250.
extern const char* const kMissingFeatureText;
void ShowMissingFeature();
