/*
 * Builds the row tables of the two title page records and declares their classes once per run. The
 * title page's table joins shared bank rows with rows of its own, and its last row points at the
 * item class, so that class is declared first.
 */
#include "services/banks/lb/LbDataClasses.h"

#include "services/banks/common/BankTitleItemRows.h"
#include "services/banks/common/BankTitlePageRows.h"
#include "core/data/KXDataItemRows.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_TITULNI_ITEM_LB_V;
TKXDataClass DC_TITULNI_LB_V;

namespace {

using kxrows::RunTime;

// Apart from "Items", the rows spelled out here are those that FillLbObjectWalk writes by name; a
// renamed row must change there too.
std::vector<DataItem> LbTitlePageRows() {
  return TBankTitlePageRows()
      .Add(BankTitlePageCaseRows())
      .Add({
          RunTime("Zastavene pozemky", dtString),
          RunTime("SPodil 1", dtQword),
          RunTime("SPodil 2", dtQword),
          RunTime("SPodilP", dtBool),
          RunTime("SPodilP 1", dtQword),
          RunTime("SPodilP 2", dtQword),
      })
      .Add(BankTitlePageRegisterRows())
      .Add(BankTitlePagePartyRows())
      .Add({RunTime("Na pozemku txt", dtString)})
      .Add(BankTitlePageBuildingAndUnitRows())
      .Add(BankTitlePageLandPriceRows())
      .Add(BankTitlePageEndRows())
      .Add({RunTime("Items", dtList, &DC_TITULNI_ITEM_LB_V)})
      .Rows();
}

}  // namespace

void RegisterLbDataClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // Declare gets a bare pointer into the vector, so the vector is static and keeps its storage
  // after this function returns.
  static std::vector<DataItem> titleItemRows = BankTitleItemRows({false, false});
  DC_TITULNI_ITEM_LB_V.Declare("DC_TITULNI_ITEM_LB_V", 0, titleItemRows.data(), 0, CreateBankTitleItemRecords, nullptr, true);
  static std::vector<DataItem> titleRows = LbTitlePageRows();
  DC_TITULNI_LB_V.Declare("DC_TITULNI_LB_V", 0, titleRows.data(), 0, CreateBankTitlePageRecords, nullptr, true);
}
