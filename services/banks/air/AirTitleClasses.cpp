/*
 * Declares the two record classes of Air Bank's title page, the page and its item, from rows the
 * shared title helpers build.
 */
#include "services/banks/air/AirTitleClasses.h"

#include "services/banks/titlepages/TitlePageClasses.h"
#include "core/data/KXDataItemRows.h"

TKXDataClass DC_TITULNI_ITEM_AIR_V;
TKXDataClass DC_TITULNI_Air_V;

namespace {

using kxrows::RunTime;

std::vector<DataItem> AirTitleRows() {
  return DescribedTitleRows(TTitleHeadExtras::Future, "AirRizika", "IsAirRizika", RunTime("Odhadce ICO", dtString),
                            DC_TITULNI_ITEM_AIR_V);
}

}  // namespace

void RegisterAirTitleClasses() {
  static TTitleClassRows rows;
  // Rows already filled mean the classes are declared, so a repeated call leaves them alone.
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_AIR_V, "DC_TITULNI_ITEM_AIR_V", DC_TITULNI_Air_V, "DC_TITULNI_Air_V", AirTitleRows);
}
