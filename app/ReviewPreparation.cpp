/*
 * Stamps a version into the root record of an appraisal: the one set as a replacement, or
 * kProgramVersion while there is none.
 */
#include "app/ReviewPreparation.h"

#include "review/model/Posudek.h"

#include <utility>

namespace {

constexpr char kProgramVersion[] = "3.0.0";

const char* runningVersion = nullptr;

}  // namespace

const char* RunningProgramVersion() { return runningVersion ? runningVersion : kProgramVersion; }

// Keeps the pointer, not a copy, so the text must live as long as it is set.
const char* SetRunningProgramVersion(const char* version) { return std::exchange(runningVersion, version); }

double PrepareReviewData(TKXReview* document, TKXDataObject*&) {
  document->GetRootData().SetString("TXA version", RunningProgramVersion());
  return 0;
}
