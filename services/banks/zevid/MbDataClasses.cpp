/*
 * Declares zEvid's two title page record classes through the shared unit layout and gives them
 * their init routines.
 */
#include "services/banks/zevid/MbDataClasses.h"

#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/units/UnitDataClasses.h"

TKXDataClass DC_TITULNI_ITEM_MB_V;
TKXDataClass DC_TITULNI_MB_V;

void InitMbTitleItem(TKXDataObject* item) { CreateBankTitleItemRecords(item); }
void InitMbTitlePage(TKXDataObject* page) { CreateBankTitlePageRecords(page); }

void RegisterMbDataClasses() {
  // Static so that the rows outlive the call that declares the classes with them; filled item rows
  // make a further call return early.
  static TUnitRecordRows rows;
  if (!rows.item.empty()) return;
  DeclareUnitClasses(rows, {false, false}, DC_TITULNI_ITEM_MB_V, "DC_TITULNI_ITEM_MB_V", InitMbTitleItem,
                     DC_TITULNI_MB_V, "DC_TITULNI_MB_V", InitMbTitlePage);
}
