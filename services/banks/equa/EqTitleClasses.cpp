/*
 * Declares the data classes of Equa bank's title page and its items, with the rows they are made
 * of, once per program run.
 */
#include "services/banks/equa/EqTitleClasses.h"

#include "services/banks/titlepages/TitlePageClasses.h"
#include "core/data/KXDataItemRows.h"

TKXDataClass DC_TITULNI_ITEM_EQ_V;
TKXDataClass DC_TITULNI_EQ_V;

namespace {

using kxrows::RunTime;

std::vector<DataItem> EqTitleRows() {
  return DescribedTitleRows(TTitleHeadExtras::ConstructionAndFuture, "EQRizika", "IsEQRizika",
                            RunTime("Is2022", dtBool), DC_TITULNI_ITEM_EQ_V);
}

}  // namespace

void RegisterEqTitleClasses() {
  static TTitleClassRows rows;
  // Filled rows mark the classes as declared, so a repeated call changes nothing.
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_EQ_V, "DC_TITULNI_ITEM_EQ_V", DC_TITULNI_EQ_V, "DC_TITULNI_EQ_V", EqTitleRows);
}
