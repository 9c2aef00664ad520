#pragma once

class TKXConsistList;
class TKXDataObject;

// The check of the banks that take a simplified appraisal by e-mail: the common bank check of
// the title page and the usual price, and the bank's personal number of the appraiser (the
// banks' settings item personalNumberItem), without which the title page cannot form the
// appraisal number. It adds errors only; the result is always 0.
int CheckUnitBankAppraisal(TKXDataObject& root, const char* personalNumberItem, TKXConsistList& list);
