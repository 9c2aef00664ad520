/*
 * Declares the data class of one text-stack item. The static flag lets only the first call reach
 * Declare, which takes the row table and the function that sets an item's starting values.
 */
#include "TextStackItemClass.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

TKXDataClass DC_ZT_ITEM;

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

DataItem itemRows[] = {
    Saved("Nazev", dtString),
    Saved("Shortcut", dtString),
    Saved("Default", dtBool),
    Saved("Typ", dtDword),
    EndOfTable(),
};

void InitItem(TKXDataObject* object) {
  object->SetBool("Default", false);
  object->SetDword("Typ", 0);
}

}  // namespace

void RegisterTextStackItemClass() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_ZT_ITEM.Declare("DC_ZT_ITEM", 0, itemRows, 0, InitItem, nullptr, true);
}
