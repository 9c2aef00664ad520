/*
 * Sums and searches the lines of other structures, visiting records through ForEachRecord.
 */
#include "appraisal/sections/cost/OtherStructures.h"

#include "appraisal/document/common/RecordWalk.h"

double SumUnfinishedOtherStructures(TKXList* list) {
  double sum = 0;
  ForEachRecord(list, [&sum](TKXDataObject* line) {
    // The comparison is strict: 99.98 still counts, 99.99 does not.
    if (line->GetDouble("Rozestavenost") < kFinishedStructure) sum += line->GetDouble("RCB");
  });
  return sum;
}

TKXDataObject* FindMatchingOtherStructure(TKXList* list, TKXDataObject& line) {
  const TKXString name = line.GetString("Nazev");
  const TKXString number = line.GetString("PC");
  if (name.IsEmpty() && number.IsEmpty()) return nullptr;
  TKXDataObject* found = nullptr;
  ForEachRecord(list, [&](TKXDataObject* candidate) {
    // The visitor cannot stop the walk, so the test of found keeps a later duplicate from
    // replacing the first match.
    if (!found && candidate->GetString("Nazev") == name && candidate->GetString("PC") == number) found = candidate;
  });
  return found;
}
