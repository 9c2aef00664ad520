#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <initializer_list>

// The appraisal number as a bank's title page prints it, its parts (the appraiser's personal
// number, the appraisal's own number, the year, in the bank's order) joined by "/". A part
// that is empty leaves the whole number empty: a number with a part missing ("/2026/001/2026")
// is no number the bank knows, and the page leaves it out while the check names what is missing.
AnsiString JoinAppraisalNumberParts(std::initializer_list<AnsiString> parts);
