#pragma once

#include "services/banks/common/BankTitleItem.h"

class TDataStack;
class TKXDataClass;
class TKXDataObject;
class TKXReview;

// The title pages of the banks that take a simplified appraisal by e-mail: one layout, filled
// afresh from the appraisal for each template call, which each bank names in its own classes.

// What tells one bank's page from another's: its title class, its building items, the bank's
// personal number of the appraiser in the appraisal number, the risks, and the garages, areas
// and counted areas of the buildings.
struct TUnitTitleLayout {
  TKXDataClass& pageClass;
  TBankTitleItemFiller fillItem;
  const char* personalNumberItem;
  bool risks;
  bool buildingTotals;
};

// The page into a record of the bank's title class.
void FillUnitTitlePage(const TUnitTitleLayout& layout, TKXReview& review, TKXDataObject& record);

// A new page of the appraisal on the stack, which the report run frees; null without an
// appraisal.
TKXDataObject* UnitTitlePageData(const TUnitTitleLayout& layout, TDataStack& stack);
