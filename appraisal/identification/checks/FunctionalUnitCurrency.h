#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXConsistList;
class TKXDataObject;
class TKXList;

// Where the currency check shows which item it is asking the cadastre about. The forms back it
// with their progress window: the text as the next step, then the bar one step on.
class TFcCheckProgress {
 public:
  virtual ~TFcCheckProgress() = default;
  virtual void NextStep(const AnsiString& text) = 0;
};

// Asks the cadastre once more about every used building with a house or registration number,
// every used unit, parcel and building right of every deed of currentLvs, and warns of items it
// no longer records and of items whose data differ from its record. A deed without "IdKN" gets
// the deed identifiers of its items filled in, and the "IdKN" of the first item found; items
// found on several deeds are warned of once. When the cadastre gives no answer at all, its
// message is the one warning and nothing more is asked. Every finding is a warning; false when
// one was added. progress may be null.
bool CheckFunctionalUnitCurrency(TKXDataObject& identification, TKXList* currentLvs, TKXConsistList& consistList,
                                 TFcCheckProgress* progress);
