#pragma once

// The texts that the risks frames open beside their rows: the law text of each law button
// (1 to 28) and the help text and caption of each help image (5 to 36), in the law-text folder.

// The file of the law button; null for a number without one.
const char* RiskLawTextFile(int number);

struct RiskHelpText {
  const char* file;
  const char* caption;
};
// The help text of the image; null for a number without one.
const RiskHelpText* RiskHelpTextOf(int number);

// The fixed caption of the flood zones' law button (28), which has no check box.
inline constexpr int kFloodZoneLawButton = 28;
const char* FloodZoneLawCaption();
