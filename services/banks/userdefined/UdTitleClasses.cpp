/*
 * Declares the record class of the user-defined title page from the common head rows, once per
 * program run.
 */
#include "services/banks/userdefined/UdTitleClasses.h"

#include "services/banks/common/BankTitlePageRows.h"
#include "services/banks/titlepages/TitlePageClasses.h"
#include "core/data/KXDataItemRows.h"

#include <vector>

TKXDataClass DC_TITULNI_UD_V;

namespace {

using kxrows::EndOfTable;

std::vector<DataItem> UdTitleRows() {
  std::vector<DataItem> rows = TitleHeadRows({false, false, TTitleHeadExtras::None});
  rows.push_back(EndOfTable());
  return rows;
}

}  // namespace

void RegisterUdTitleClass() {
  // Static because the class is given a pointer to these rows, which must outlive the call; a
  // filled vector also marks the declaration as done.
  static std::vector<DataItem> rows;
  if (!rows.empty()) return;
  rows = UdTitleRows();
  DC_TITULNI_UD_V.Declare("DC_TITULNI_UD_V", 0, rows.data(), 0, CreateBankTitlePageRecords, nullptr, true);
}
