/*
 * Declares the bank's two title-page record classes from rows built once, with init routines that
 * create the sub-records of a new record.
 */
#include "services/banks/artesa/ArtesaDataClasses.h"

#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/units/UnitDataClasses.h"

TKXDataClass DC_TITULNI_ITEM_ARTESA_V;
TKXDataClass DC_TITULNI_ARTESA_V;

void InitArtesaTitleItem(TKXDataObject* item) { CreateBankTitleItemRecords(item); }
void InitArtesaTitlePage(TKXDataObject* page) { CreateBankTitlePageRecords(page); }

void RegisterArtesaDataClasses() {
  static TUnitRecordRows rows;
  // Rows already filled mark an earlier call, so the classes are not declared twice.
  if (!rows.item.empty()) return;
  DeclareUnitClasses(rows, {false, true}, DC_TITULNI_ITEM_ARTESA_V, "DC_TITULNI_ITEM_ARTESA_V", InitArtesaTitleItem,
                     DC_TITULNI_ARTESA_V, "DC_TITULNI_ARTESA_V", InitArtesaTitlePage);
}
