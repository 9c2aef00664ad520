/*
 * Holds four flag tables keyed by methodology: title page, title-deed identification, findings and
 * risks. Each public function hands its own table to the shared FindRow and returns a pointer into
 * that constant table. Codes are unique within a table, so the order of the rows before the end
 * row has no effect on the answer.
 */
#include "appraisal/document/methodology/MethodologyTables.h"

#include "appraisal/document/methodology/MethodologyTableLookup.h"

namespace {

// Row: code, flags 1 to 8.
constexpr MethodologyTitleRow kTitleRows[] = {
    {1, 0, 1, 1, 1, 1, 0, 1, 0},   {2, 0, 1, 1, 1, 1, 0, 0, 0},   {3, 0, 1, 1, 1, 1, 0, 1, 0},
    {4, 0, 0, 1, 1, 1, 0, 0, 0},   {5, 1, 0, 1, 1, 0, 1, 0, 0},   {6, 0, 1, 1, 1, 0, 0, 1, 0},
    {7, 0, 1, 1, 1, 1, 1, 0, 0},   {8, 0, 1, 0, 0, 1, 1, 0, 0},   {100, 0, 1, 1, 1, 0, 0, 1, 0},
    {101, 0, 1, 1, 1, 0, 0, 1, 0}, {102, 0, 1, 1, 1, 0, 0, 1, 0}, {104, 0, 1, 1, 1, 0, 0, 0, 0},
    {105, 0, 1, 1, 1, 0, 0, 1, 0}, {900, 0, 1, 0, 0, 1, 1, 0, 0}, {999, 0, 1, 1, 1, 1, 1, 1, 0},
    {106, 0, 1, 1, 1, 0, 0, 1, 0}, {107, 0, 1, 1, 1, 0, 0, 1, 0}, {108, 0, 1, 1, 1, 0, 0, 1, 0},
};

// Row: code, flags 1 to 6.
constexpr MethodologyIdentRow kIdentRows[] = {
    {1, 0, 0, 1, 0, 0, 0},   {2, 1, 0, 0, 1, 1, 0},   {3, 0, 1, 1, 0, 0, 0},   {4, 0, 0, 1, 0, 0, 0},
    {5, 0, 0, 1, 0, 0, 0},   {6, 0, 0, 1, 0, 0, 0},   {7, 0, 0, 1, 0, 0, 0},   {8, 0, 0, 1, 0, 0, 0},
    {100, 0, 0, 1, 0, 0, 0}, {101, 0, 0, 1, 0, 0, 0}, {102, 0, 0, 1, 0, 0, 0}, {104, 0, 0, 1, 0, 0, 0},
    {105, 0, 0, 1, 0, 0, 0}, {900, 0, 0, 1, 0, 0, 0}, {999, 0, 0, 1, 0, 0, 0}, {106, 0, 0, 1, 0, 0, 0},
    {107, 0, 0, 1, 0, 0, 0}, {108, 0, 0, 1, 0, 0, 0},
};

// Row: code, flags 1 to 6.
constexpr MethodologyFindingsRow kFindingsRows[] = {
    {1, 1, 0, 0, 1, 1, 0},   {2, 1, 1, 0, 0, 1, 0},   {3, 1, 0, 0, 0, 1, 0},   {4, 1, 0, 0, 0, 1, 0},
    {5, 1, 0, 0, 0, 1, 0},   {6, 1, 0, 0, 0, 1, 0},   {7, 1, 0, 0, 0, 1, 0},   {900, 1, 0, 0, 0, 1, 0},
    {8, 1, 0, 0, 0, 1, 0},   {100, 1, 0, 0, 0, 1, 0}, {101, 1, 0, 0, 0, 1, 0}, {102, 1, 0, 0, 0, 1, 0},
    {104, 1, 0, 0, 0, 1, 0}, {105, 1, 0, 0, 0, 1, 0}, {999, 1, 1, 1, 0, 1, 0}, {106, 1, 0, 0, 1, 1, 0},
    {107, 1, 0, 0, 0, 1, 0}, {108, 1, 0, 0, 0, 1, 0},
};

// Row: code, flags 1 to 4.
constexpr MethodologyRiskSectionRow kRiskSectionRows[] = {
    {1, 1, 1, 1, 0},   {2, 1, 0, 1, 0},   {3, 1, 0, 1, 0},   {4, 0, 0, 1, 0},   {5, 1, 0, 1, 0},
    {6, 1, 0, 1, 0},   {7, 1, 0, 1, 0},   {8, 1, 0, 1, 0},   {100, 1, 0, 1, 0}, {101, 1, 0, 1, 0},
    {102, 1, 0, 1, 0}, {104, 1, 0, 1, 0}, {105, 1, 0, 1, 0}, {900, 1, 0, 1, 0}, {999, 1, 1, 1, 0},
    {106, 1, 0, 1, 0}, {107, 1, 0, 1, 0}, {108, 1, 0, 1, 0},
};

// Shared by the four tables, so each must end with a row 108: the search reads nothing beyond it,
// and a row added after it would never be found.
constexpr std::int16_t kEndCode = 108;

}  // namespace

const MethodologyTitleRow* MethodologyTitleFlags(std::int16_t code) {
  return methodologytables::FindRow(kTitleRows, code, kEndCode);
}

// Code 31 falls to row 3, which asks for the owner's number, and code 25 to row 2, which validates
// the shares.
const MethodologyIdentRow* MethodologyIdentFlags(std::int16_t code) {
  return methodologytables::FindRow(kIdentRows, code, kEndCode);
}

// Code 1063 has group 106, whose row requires validated access parcels; code 1073 lands on row
// 107, which does not.
const MethodologyFindingsRow* MethodologyFindingsFlags(std::int16_t code) {
  return methodologytables::FindRow(kFindingsRows, code, kEndCode);
}

// A negative code such as -1 has group 429496729, matches no row and gets row 108.
const MethodologyRiskSectionRow* MethodologyRiskSectionFlags(std::int16_t code) {
  return methodologytables::FindRow(kRiskSectionRows, code, kEndCode);
}
