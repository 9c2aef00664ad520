/*
 * Translates property types, building types and land registry ids into the numeric codes of the
 * supervision XML, and strips a slash from a text. The functions keep no state and do not depend
 * on each other. Property types go through switches and registry ids through a linear search of
 * the table; what matches nothing there ends in a fixed fallback code.
 */
#include "services/banks/supervision/SupervisionCodes.h"

#include "appraisal/document/methodology/PropertyTypeRules.h"

// Several ids may share a code, as 3 and 6 both give 302. The search stops at the closing zero
// pair, so new rows belong before it.
const CadastralWorkplace CadastralWorkplaceTable[] = {
    {1, 101},   {2, 301},   {3, 302},   {4, 332},   {5, 303},   {6, 302},   {7, 305},   {8, 306},   {9, 307},
    {10, 308},  {11, 333},  {12, 701},  {13, 731},  {14, 702},  {15, 703},  {16, 704},  {17, 706},  {18, 735},
    {19, 738},  {20, 736},  {21, 713},  {22, 712},  {23, 713},  {24, 402},  {25, 403},  {26, 409},  {27, 602},
    {28, 604},  {29, 605},  {30, 607},  {31, 610},  {32, 501},  {33, 532},  {34, 504},  {35, 608},  {36, 505},
    {37, 608},  {38, 801},  {39, 802},  {40, 807},  {41, 803},  {42, 831},  {43, 804},  {44, 806},  {45, 807},
    {46, 832},  {47, 835},  {48, 811},  {49, 805},  {50, 709},  {51, 808},  {52, 809},  {53, 603},  {54, 606},
    {55, 609},  {56, 611},  {57, 401},  {58, 404},  {59, 404},  {60, 435},  {61, 406},  {62, 406},  {63, 405},
    {64, 407},  {65, 406},  {66, 408},  {67, 404},  {68, 410},  {69, 201},  {70, 202},  {71, 203},  {72, 204},
    {73, 205},  {74, 206},  {75, 207},  {76, 208},  {77, 209},  {78, 210},  {79, 211},  {80, 212},  {81, 231},
    {82, 503},  {83, 502},  {84, 506},  {85, 507},  {86, 508},  {87, 531},  {88, 509},  {89, 510},  {90, 533},
    {91, 745},  {92, 601},  {93, 707},  {94, 741},  {95, 304},  {96, 739},  {97, 710},  {98, 746},  {99, 714},
    {100, 740}, {101, 708}, {102, 711}, {103, 742}, {104, 836}, {105, 737}, {106, 810}, {107, 705}, {0, 0},
};

std::uint8_t SupervisionSubjectCode(std::uint16_t propertyType) {
  switch (propertyType) {
    case 11: return 1;
    case 12: return 2;
    case 71: return 3;
    case 72: return 4;
    case 91: return 5;
    case 92: return 6;
    case 41: return 11;
    case 42: return 12;
    case 43: return 13;
    case 61: return 14;
    case 83: return 16;
    case 35: return 17;
    case 31:
    case 34:
    case 36: return 18;
    case 32: return 19;
    case 33: return 20;
    default: break;
  }
  // Types without an exact match are tried by their tens: 134 / 10 is 13 and gives 7, and 25 gives
  // 15. Type 37 matches neither switch and gives 0.
  switch (propertyType / 10) {
    case 13: return 7;
    case 14: return 8;
    case 2: return 15;
    default: return 0;
  }
}

std::uint8_t SupervisionAppraisalType(std::uint32_t buildingType) {
  // State classes 1, 2 and 3 become 0, 1 and 2. The class has to be at least 1, as 0 would turn
  // into 255.
  return static_cast<std::uint8_t>(BuildingStateClass(buildingType) - 1);
}

std::uint8_t SupervisionObjectKind(std::uint16_t propertyType) {
  switch (PropertyTypeGroup(std::int16_t(propertyType))) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 6:
    case 15:
    case 16: return 4;
    // Groups not listed count as other; the value 5 is never returned.
    default: return 6;
  }
}

std::uint32_t CadastralWorkplaceCode(std::uint16_t lexiconId) {
  // Id 24 gives 402. Id 0 meets the closing pair at once and gives 0, just as an unknown id does.
  for (const CadastralWorkplace* row = CadastralWorkplaceTable; row->lexiconId != 0; ++row)
    if (row->lexiconId == lexiconId) return row->code;
  return 0;
}

AnsiString RemoveFirstSlash(const AnsiString& text) {
  AnsiString result = text;
  // Only the first slash goes, so "12/3/4" becomes "123/4"; a text without one is returned
  // unchanged.
  if (const auto slash = result.find('/'); slash != AnsiString::npos) result.erase(slash, 1);
  return result;
}
