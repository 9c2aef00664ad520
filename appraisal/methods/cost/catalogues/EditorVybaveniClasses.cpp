#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"

#include "core/data/KXDataItemRows.h"
#include "core/data/KXDataObject.h"

// Defined in registration order, so that they are destroyed in the reverse order.
TKXDataClass DC_EDITOR_SUBITEM;
TKXDataClass DC_EDITOR_ITEM;

namespace {

using kxrows::EndOfTable;
using kxrows::RunTime;
using kxrows::Saved;
using kxrows::SavedArray;

DataItem editorSubitemItems[] = {
    Saved("Ucel", dtString),
    RunTime("P", dtBool),
    RunTime("S", dtBool),
    RunTime("N", dtBool),
    RunTime("C", dtBool),
    EndOfTable(),
};

// "Typ" 0 is the maker's item, 1 the user's, 2 a remembered text; "Counter" counts the newer
// remembered texts of the same element; "Stav" holds per building-type row the standard flags
// (1 below standard, 2 standard, 4 above standard, 8 missing).
DataItem editorItemItems[] = {
    Saved("Nazev", dtString),
    Saved("Counter", dtByte),
    Saved("Vyhlaska", dtDword),
    Saved("Datum", dtDword),
    Saved("Typ", dtByte),
    RunTime("Subitems", dtList, &DC_EDITOR_SUBITEM),
    Saved("Konstrukce", dtByte),
    SavedArray("Stav", dtByte, kEditorStavRows),
    RunTime("Private", dtBool),
    EndOfTable(),
};

// A new item is the user's, applies to every decree and is standard in every row.
void InitEditorItem(TKXDataObject* object) {
  object->SetByte("Counter", 0);
  object->SetDword("Vyhlaska", 0xFFFFFFFF);
  object->SetByte("Typ", 1);
  object->SetByte("Konstrukce", 0);
  for (std::uint16_t row = 0; row < kEditorStavRows; ++row) object->SetByte("Stav.%", 2, row);
}

}  // namespace

void RegisterEditorVybaveniClasses() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  DC_EDITOR_SUBITEM.Declare("DC_EDITOR_SUBITEM", 1, editorSubitemItems, 0, nullptr, nullptr, true);
  DC_EDITOR_ITEM.Declare("DC_EDITOR_ITEM", 1, editorItemItems, 0, InitEditorItem, nullptr, true);
}
