/*
 * Declares the two record classes of the Creditas title page once per program run.
 */
#include "services/banks/cred/CredTitleClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_CRED_V;
TKXDataClass DC_TITULNI_CRED_V;

void RegisterCredTitleClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // The row tables are static because the classes are given bare pointers into them. The item
  // class is declared first, as the title's rows are built with a reference to it.
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, true});
  DC_TITULNI_ITEM_CRED_V.Declare("DC_TITULNI_ITEM_CRED_V", 0, titleItemRows.data(), 0, CreateBankTitleItemRecords, nullptr, true);
  static std::vector<DataItem> titleRows = BankTitlePageRows({false, false}, DC_TITULNI_ITEM_CRED_V);
  DC_TITULNI_CRED_V.Declare("DC_TITULNI_CRED_V", 0, titleRows.data(), 0, CreateBankTitlePageRecords, nullptr, true);
}
