/*
 * Holds the record classes of the title page and of its building items, and declares both through
 * the shared unit classes with this bank's initializers.
 */
#include "services/banks/investown/InvestownDataClasses.h"

#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/units/UnitDataClasses.h"

TKXDataClass DC_TITULNI_ITEM_INVESTOWN_V;
TKXDataClass DC_TITULNI_INVESTOWN_V;

void InitInvestownTitleItem(TKXDataObject* item) { CreateBankTitleItemRecords(item); }
void InitInvestownTitlePage(TKXDataObject* page) { CreateBankTitlePageRecords(page); }

void RegisterInvestownDataClasses() {
  static TUnitRecordRows rows;
  // Filled rows mean that the classes are already declared, so a second call returns without
  // declaring them again.
  if (!rows.item.empty()) return;
  DeclareUnitClasses(rows, {true, true}, DC_TITULNI_ITEM_INVESTOWN_V, "DC_TITULNI_ITEM_INVESTOWN_V", InitInvestownTitleItem,
                     DC_TITULNI_INVESTOWN_V, "DC_TITULNI_INVESTOWN_V", InitInvestownTitlePage);
}
