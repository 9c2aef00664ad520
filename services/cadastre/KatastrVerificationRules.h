#pragma once

#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/verification/CadastreServices.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"

#include <vector>

class TKXDataObject;

namespace knverify {

// Opens the verification window for one item when the routine is interactive and closes it
// again on every way out of the routine.
class TItemWindow {
 public:
  explicit TItemWindow(bool interactive) : open_(interactive) {
    if (open_) KatastrEvalWindow().BeginItems(1);
  }
  ~TItemWindow() { Close(); }
  // Closes the window before the routine ends (a box that follows stands alone).
  void Close() {
    if (open_) KatastrEvalWindow().EndItems();
    open_ = false;
  }
  TItemWindow(const TItemWindow&) = delete;
  TItemWindow& operator=(const TItemWindow&) = delete;

 private:
  bool open_;
};

// Writes the registry's code as the pair name (short name) and name + "Code" (the program's
// code; -1 for a code the list does not hold).
void WriteKnCodePair(TKXDataObject& item, const char* name, const KnCodeRow* codes, const AnsiString& codeText);

// A failed search: the registry answered without hits (count 0), or gave no answer at all.
template <class Record>
TKnAnswer<Record> FailedSearch(int count) {
  return count == 0 ? TKnAnswer<Record>::NotFound() : TKnAnswer<Record>::NoAnswer();
}

}  // namespace knverify
