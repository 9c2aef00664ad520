/*
 * Declares two record classes for the title page report, one for the page and one for an item in
 * its list. The rows come mostly from builders shared by the banks, with a few added here.
 * RegisterGeDataClasses must have run before a record of either class is made.
 */
#include "services/banks/ge/GeDataClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"
#include "core/data/KXDataItemRows.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_GE_V;
TKXDataClass DC_TITULNI_GE_V;

namespace {

using kxrows::RunTime;

// Joins the shared groups of rows with this bank's own in a fixed order. "Items" refers to the
// item class by address, which is why that class is declared first.
std::vector<DataItem> GeTitlePageRows() {
  return BankTitlePageParcelHeadRows()
      .Add({
          RunTime("Konstrukce txt", dtString),
          RunTime("Forma uzivani txt", dtString),
          RunTime("Forma uzivani BS txt", dtString),
      })
      .Add(BankTitlePageRebuildRows())
      .Add(BankTitlePageMarketRows())
      .Add(BankTitlePageLandPriceRows())
      .Add(BankTitlePageKindRows())
      .Add({
          RunTime("Items", dtList, &DC_TITULNI_ITEM_GE_V),
          RunTime("PG", dtDword),
          RunTime("PPC", dtDouble),
          RunTime("ZPC", dtDouble),
      })
      .Rows();
}

}  // namespace

void RegisterGeDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // The vectors are static because Declare receives bare pointers to their rows; these stay valid
  // for the rest of the run.
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, false});
  DC_TITULNI_ITEM_GE_V.Declare("DC_TITULNI_ITEM_GE_V", 0, titleItemRows.data(), 0, CreateBankTitleItemRecords, nullptr, true);
  static std::vector<DataItem> titleRows = GeTitlePageRows();
  DC_TITULNI_GE_V.Declare("DC_TITULNI_GE_V", 0, titleRows.data(), 0, CreateBankTitlePageRecords, nullptr, true);
}
