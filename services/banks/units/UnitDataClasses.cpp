/*
 * Fills the rows of the item and the page in the caller's structure and declares a class over
 * each, with the shape choosing the optional rows.
 */
#include "services/banks/units/UnitDataClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"

void DeclareUnitClasses(TUnitRecordRows& rows, TUnitRecordShape shape, TKXDataClass& itemClass, const char* itemName,
                        TKXDataInitFunction initItem, TKXDataClass& pageClass, const char* pageName,
                        TKXDataInitFunction initPage) {
  // The vectors must keep their storage after data() is taken, so they are filled once and left
  // unchanged.
  rows.item = BankTitleItemRows({shape.unitTotals, true});
  itemClass.Declare(itemName, 0, rows.item.data(), 0, initItem, nullptr, true);
  rows.page = BankTitlePageRows({shape.unitTotals, shape.risks}, itemClass);
  pageClass.Declare(pageName, 0, rows.page.data(), 0, initPage, nullptr, true);
}

