/*
 * Declares the data classes of the bank's title page, one for the page and one for its building
 * items, from rows put together by the shared title page helpers.
 */
#include "services/banks/oberbank/ObTitleClasses.h"

#include "services/banks/titlepages/TitlePageClasses.h"
#include "core/data/KXDataItemRows.h"

TKXDataClass DC_TITULNI_ITEM_OB_V;
TKXDataClass DC_TITULNI_OB_V;

namespace {

std::vector<DataItem> ObTitleRows() {
  std::vector<DataItem> rows = TitleHeadRows({true, true, TTitleHeadExtras::None});
  AppendBuildingTotalRows(rows, DC_TITULNI_ITEM_OB_V);
  return rows;
}

}  // namespace

void RegisterObTitleClasses() {
  static TTitleClassRows rows;
  // Page rows already present mean that the classes were declared, so a repeated call does
  // nothing.
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_OB_V, "DC_TITULNI_ITEM_OB_V", DC_TITULNI_OB_V, "DC_TITULNI_OB_V", ObTitleRows);
}
