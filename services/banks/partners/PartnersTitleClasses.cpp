/*
 * Builds two record classes for a title page and registers them under their names. The page class
 * takes the shared head rows, then rows of its own, then the totals over the item class. Its row
 * list comes from a function handed on uncalled to the shared declaring code.
 */
#include "services/banks/partners/PartnersTitleClasses.h"

#include "services/banks/titlepages/TitlePageClasses.h"
#include "core/data/KXDataItemRows.h"

TKXDataClass DC_TITULNI_ITEM_PARTNERS_V;
TKXDataClass DC_TITULNI_PARTNERS_V;

namespace {

using kxrows::RunTime;

std::vector<DataItem> PartnersTitleRows() {
  std::vector<DataItem> rows = TitleHeadRows({false, true, TTitleHeadExtras::None});
  AppendTitleRows(rows, {
                            RunTime("Forma uzivani txt", dtString),
                            RunTime("Forma uzivani BS txt", dtString),
                            RunTime("Cast obce txt", dtString),
                            RunTime("Konstrukce txt", dtString),
                            RunTime("VlastnicPodilCitatel", dtQword),
                            RunTime("VlastnicPodilJmenovatel", dtQword),
                            RunTime("LVAll", dtString),
                            RunTime("Cislo bytove jednotky", dtString),
                            RunTime("Cislo popisne", dtString),
                            RunTime("CislaParcel zastavenych", dtString),
                        });
  AppendBuildingTotalRows(rows, DC_TITULNI_ITEM_PARTNERS_V);
  return rows;
}

}  // namespace

void RegisterPartnersTitleClasses() {
  // Being static, the rows live on after the call and also serve as the guard: once page holds
  // rows, a further call returns before anything is declared twice.
  static TTitleClassRows rows;
  if (!rows.page.empty()) return;
  DeclareTitleClasses(rows, DC_TITULNI_ITEM_PARTNERS_V, "DC_TITULNI_ITEM_PARTNERS_V", DC_TITULNI_PARTNERS_V, "DC_TITULNI_PARTNERS_V", PartnersTitleRows);
}
