/*
 * Keeps the lines of an equipment item consistent and answers what the editor may do with the
 * item. Each line stores its standard twice: as one of four flags on its entry in "Subitems" and
 * as a number in the item's "Stav" under the same line index. EditorLineStandard writes both
 * together, and the setters for the whole item and for one line go through it. Only
 * EditorFlagChanged stamps the item by itself; after other changes the stamp is the caller's task.
 */
#include "appraisal/methods/cost/equipment/EquipmentEditorRules.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

const char* const kEditorNoItemToEdit =
    "Nemáte vybranou žádnou konstrukci.\nKlikněte nejprve na nějakou konstrukci v seznamu,\n(objeví se u ní šipka) a tu pak můžete dále upravovat."_cp;
const char* const kEditorNoItemToDelete =
    "Nemáte vybranou žádnou konstrukci.\nKlikněte nejprve na nějakou konstrukci v seznamu,(objeví se u ní šipka) a tu pak můžete odstranit."_cp;
const char* const kEditorNoItemToKeep =
    "Nemáte vybranou žádnou konstrukci.\nKlikněte nejprve na nějakou konstrukci v seznamu,(objeví se u ní šipka) a tu pak můžete uložit."_cp;
const char* const kEditorMakerItemNotEditable =
    "Tato konstrukce nelze upravovat!\nUpravovat lze pouze konstrukce přidané uživatelem."_cp;
const char* const kEditorMakerItemNotDeletable =
    "Tato konstrukce nelze smazat!\nMazat lze pouze konstrukce přidané uživatelem."_cp;
const char* const kEditorItemAlreadyKept =
    "Tato konstrukce je již uložena!\nUložit lze pouze dočasně přidané konstrukce."_cp;
const char* const kEditorCaption = "Upozornění"_cp;

namespace {

// Indexed by tab: the last tab, 5, stands for category 9.
constexpr std::uint8_t kEditorTabCategories[kEditorTabCount] = {0, 1, 2, 3, 4, 9};
// Same order as kEditorStandards; a sheet column is the index plus 1.
constexpr const char* kEditorFlags[4] = {"P", "S", "N", "C"};

TKXList* EditorSubitems(TKXDataObject* item) {
  return item && item->TestData("Subitems") ? item->GetList("Subitems") : nullptr;
}

// Null for a missing item or list, a line past the end, or an entry that is not a data object.
TKXDataObject* EditorSubitem(TKXDataObject* item, std::uint16_t line) {
  TKXList* lines = EditorSubitems(item);
  return lines && line < lines->GetCount() ? dynamic_cast<TKXDataObject*>(lines->GetItem(line)) : nullptr;
}

// The column must be 1 to 4, which both callers ensure, as it indexes the standards. Column 3 sets
// "N", clears the other three flags and stores 4.
void EditorLineStandard(TKXDataObject* item, std::uint16_t line, int column) {
  TKXDataObject* subitem = EditorSubitem(item, line);
  if (!subitem) return;
  for (int flag = 0; flag < 4; ++flag) subitem->SetBool(kEditorFlags[flag], flag == column - 1);
  item->SetByte("Stav.%", kEditorStandards[column - 1], line);
}

}  // namespace

// A tab out of range gets the category of tab 0.
std::uint8_t EditorTabCategory(int tab) { return kEditorTabCategories[tab >= 0 && tab < kEditorTabCount ? tab : 0]; }

int EditorItemImage(std::uint8_t type) {
  switch (type) {
    case kEditorMakerItem:
      return kEditorMakerImage;
    case kEditorUserItem:
      return kEditorUserImage;
    default:
      return kEditorRememberedImage;
  }
}

// With 5 elements, element 0 gives node 0, element 2 gives 1 and element 9 gives 4. An element
// count of 0 gives -1, which is no node.
int EditorElementNode(std::uint8_t element, int elementCount) {
  const int number = element == 0 ? 1 : element;
  return (number > elementCount ? elementCount : number) - 1;
}

bool EditorItemChangeable(TKXDataObject* item, bool makerMode) {
  return item && (makerMode || item->GetByte("Typ") != kEditorMakerItem);
}

bool KeepRememberedItem(TKXDataObject* item) {
  if (!item || item->GetByte("Typ") != kEditorRememberedItem) return false;
  item->SetByte("Typ", kEditorUserItem);
  return true;
}

// A standard other than 1, 2, 4 or 8 leaves column at 0 and changes nothing.
void SetEditorStandard(TKXDataObject* item, std::uint8_t standard) {
  int column = 0;
  for (int i = 0; i < 4; ++i)
    if (kEditorStandards[i] == standard) column = i + 1;
  TKXList* lines = EditorSubitems(item);
  if (!lines || column == 0) return;
  for (std::uint16_t line = 0; line < lines->GetCount(); ++line) EditorLineStandard(item, line, column);
}

// Expects the sheet to have stored the flag already, since the new state is read from the line. An
// invalid line or column returns before the stamp.
void EditorFlagChanged(TKXDataObject* item, std::uint16_t line, int column) {
  TKXDataObject* subitem = EditorSubitem(item, line);
  if (!subitem || column < 1 || column > 4) return;
  StampEditorItem(item);
  if (subitem->GetBool(kEditorFlags[column - 1]))
    EditorLineStandard(item, line, column);
  else
    item->SetByte("Stav.%", 0, line);
}

// The item must not be null. A stored 0, as a cleared flag leaves it, matches no standard and
// gives 0.
int EditorStandardColumn(TKXDataObject* item, std::uint16_t line) {
  const std::uint8_t standard = item->GetByte("Stav.%", line);
  for (int i = 0; i < 4; ++i)
    if (kEditorStandards[i] == standard) return i + 1;
  return 0;
}

void StampEditorItem(TKXDataObject* item) { item->SetDword("Datum", GetTimeStamp()); }
