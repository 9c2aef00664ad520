#pragma once

#include <cstdint>

class TFPosudek;
class TKXForm;
class TKXReview;

// How the program shows an appraisal: the option "Vzhled" as it was when the program started;
// 0 lists the sections in a side bar, any other value as tabs.
void SetPosudekWindowLook(std::uint8_t look);
std::uint8_t PosudekWindowLook();

// The appraisal window of the document, made as a methodology's window builder makes it: the
// document waits in the pending slot and its root record as the next form's record while the
// window of the start-up look is made; then the navigation is filled and its first section
// opened. The caller registers the window. Neither slot keeps anything afterwards, also when
// making the window fails (the failure then travels on).
TKXForm* CreatePosudekWindow(TKXReview* document);

// The same with the window made by the routine given.
TFPosudek* BuildPosudekWindow(TKXReview& document, TFPosudek* (*makeWindow)());
