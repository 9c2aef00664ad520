#pragma once

#include "core/data/KXDataClass.h"

#include <vector>

// The title-page records of the banks that take a simplified appraisal by e-mail are one layout
// of one valued building (the item class) and the whole page (the title class), declared by each
// bank under its own names. They exist only while a report is made.

// What a bank's records add to the layout: the unit's label and share in the item with the
// construction codes and building totals in the page, and the risks.
struct TUnitRecordShape {
  bool unitTotals;
  bool risks;
};

// The rows of one bank's two classes; the classes keep pointers into them for the whole run.
struct TUnitRecordRows {
  std::vector<DataItem> item;
  std::vector<DataItem> page;
};

// Declares the item class and then the title class, whose "Items" names the item class.
void DeclareUnitClasses(TUnitRecordRows& rows, TUnitRecordShape shape, TKXDataClass& itemClass, const char* itemName,
                        TKXDataInitFunction initItem, TKXDataClass& pageClass, const char* pageName,
                        TKXDataInitFunction initPage);
