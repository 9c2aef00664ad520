#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// The RB title page's list of risks: for each risk statement of the four groups the appraisal
// answers, its risk text when the answer is 2 (the risk is present) and, for a statement with
// a no-risk text, that text for any other answer; one line each. An unanswered statement (0)
// gives no line.
struct TRbRiskList {
  AnsiString lines;      // each line ended by a line break
  bool anyRisk = false;  // some answer was 2
};

TRbRiskList BuildRbRiskList(TKXDataObject& root);

// The list as the page prints it: one paragraph per line in Arial Narrow, 10 pt; empty without
// a line.
AnsiString RbRiskListRtf(const TRbRiskList& list);
