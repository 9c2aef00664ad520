/*
 * Keeps the equipment texts in six lists and answers which of them fit a building kind,
 * construction element, decree and building-type row. The methods turn the category code into a
 * list first, and a code without one gives null, zero, false or an empty result instead of an
 * error. OfferedItems does the filtering, and GetVybaveniSelItems reshapes its result for a menu.
 * RememberVybaveniItem adds typed texts and drops aged ones, so name pointers from OfferedItems
 * must not be held across a call to it.
 */
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"

#include <memory>

namespace {

constexpr std::uint32_t kRememberedTextLength = 125;
constexpr std::uint16_t kRememberedIcon = 8;
constexpr std::uint32_t kDecreeCodeCount = 13;

// The list of a building kind, as the cost method's kinds and their alternative codes give it.
int EditorListIndex(std::uint8_t categoryCode) {
  // Several kinds share a list: 2, 15 and 103 all give 2. The results index lists_, whose order is
  // also the block order of the saved files, so renumbering them would move stored items to
  // another category.
  switch (categoryCode) {
    case 0: case 101: return 0;
    case 1: case 102: return 1;
    case 2: case 15: case 103: return 2;
    case 3: return 3;
    case 4: return 4;
    case 9: return 5;
    default: return -1;
  }
}

TKXDataObject* EditorItemAt(const TKXList& list, std::uint16_t index) {
  return static_cast<TKXDataClassObject*>(list.GetItem(index));
}

// The standard of the row: the first flag set among below standard, standard, above standard
// and missing; standard when none is.
std::uint16_t EditorStavIcon(TKXDataObject& item, std::uint16_t row) {
  // A row from 26 up has no stored flags and counts as 0, which ends in icon 1. The lowest set bit
  // wins: flags 6 give 1, flags 8 give 3.
  const std::uint8_t flags = row < kEditorStavRows ? item.GetByte("Stav.%", row) : 0;
  for (std::uint16_t bit = 0; bit < 4; ++bit)
    if (flags & (1u << bit)) return bit;
  return 1;
}

// Only type, element and text decide; the decree bits and the standards of the two items are not
// compared.
bool ShadowedByUserItem(const TKXList& list, TKXDataObject& makerItem) {
  for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
    TKXDataObject& other = *EditorItemAt(list, i);
    if (other.GetByte("Typ") == kEditorUserItem && other.GetByte("Konstrukce") == makerItem.GetByte("Konstrukce") &&
        other.GetString("Nazev") == makerItem.GetString("Nazev"))
      return true;
  }
  return false;
}

}  // namespace

std::uint8_t VybaveniDecreeBit(std::uint32_t decreeCode) {
  return decreeCode >= 1 && decreeCode <= kDecreeCodeCount ? std::uint8_t(decreeCode - 1) : 0;
}

TKXList* TEditorVybaveni::CategoryList(std::uint8_t categoryCode) {
  const int index = EditorListIndex(categoryCode);
  return index < 0 ? nullptr : &lists_[std::size_t(index)];
}

const TKXList* TEditorVybaveni::CategoryList(std::uint8_t categoryCode) const {
  const int index = EditorListIndex(categoryCode);
  return index < 0 ? nullptr : &lists_[std::size_t(index)];
}

TKXDataObject* TEditorVybaveni::GetEditorItem(std::uint16_t index, std::uint8_t categoryCode) const {
  const TKXList* list = CategoryList(categoryCode);
  return list && index < list->GetCount() ? EditorItemAt(*list, index) : nullptr;
}

std::uint16_t TEditorVybaveni::CountEditorItems(std::uint8_t categoryCode) const {
  const TKXList* list = CategoryList(categoryCode);
  return list ? list->GetCount() : 0;
}

bool TEditorVybaveni::AddEditorItem(TKXDataObject* item, std::uint8_t categoryCode) {
  TKXList* list = CategoryList(categoryCode);
  if (!list) return false;
  list->Insert(item);
  return true;
}

void TEditorVybaveni::RemoveEditorItem(TKXDataObject* item, std::uint8_t categoryCode) {
  if (TKXList* list = CategoryList(categoryCode)) list->Remove(item);
}

void TEditorVybaveni::Clear() {
  for (TKXList& list : lists_) list.Clear(true);
}

std::vector<TOfferedVybaveni> TEditorVybaveni::OfferedItems(std::uint8_t categoryCode, std::uint8_t decreeBit,
                                                            std::uint8_t element, std::uint16_t row) const {
  std::vector<TOfferedVybaveni> offered;
  const TKXList* list = CategoryList(categoryCode);
  if (!list) return offered;
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXDataObject& item = *EditorItemAt(*list, i);
    // The shift needs a bit below 32; VybaveniDecreeBit gives 12 at most.
    if (!(item.GetDword("Vyhlaska") & (1u << decreeBit)) || item.GetByte("Konstrukce") != element) continue;
    const std::uint8_t type = item.GetByte("Typ");
    if (type == kEditorMakerItem && ShadowedByUserItem(*list, item)) continue;
    // Remembered texts are stored with all flags clear, so EditorStavIcon would show them as
    // standard; the fixed icon lies outside its range of 0 to 3.
    const std::uint16_t icon = type == kEditorRememberedItem ? kRememberedIcon : EditorStavIcon(item, row);
    offered.push_back({icon, &item.GetString("Nazev")});
  }
  return offered;
}

void TEditorVybaveni::GetVybaveniSelItems(std::vector<SelItem>& items, std::uint8_t categoryCode, std::uint8_t element,
                                          std::uint16_t row) const {
  items.clear();
  for (const TOfferedVybaveni& offered : OfferedItems(categoryCode, 0, element, row))
    items.push_back(PlainSelItem(offered.icon, offered.name->c_str()));
}

void TEditorVybaveni::RememberVybaveniItem(const TKXString& text, std::uint8_t categoryCode, std::uint8_t element) {
  TKXList* list = CategoryList(categoryCode);
  if (!list || text.IsEmpty()) return;
  TKXString name(text);
  // Cut before the comparison below, so that a long text typed again matches its shortened stored
  // form.
  if (name.Length() > kRememberedTextLength) name.Cut(kRememberedTextLength);
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXDataObject& item = *EditorItemAt(*list, i);
    // An item of whatever type stops the text from being stored twice, and nothing ages in that
    // case.
    if (item.GetByte("Konstrukce") == element && item.GetString("Nazev") == name) return;
  }
  auto remembered = std::make_unique<TKXDataClassObject>(&DC_EDITOR_ITEM);
  remembered->SetString("Nazev", name);
  remembered->SetByte("Typ", kEditorRememberedItem);
  remembered->SetByte("Konstrukce", element);
  remembered->SetDword("Datum", GetTimeStamp());
  for (std::uint16_t row = 0; row < kEditorStavRows; ++row) remembered->SetByte("Stav.%", 0, row);
  const std::uint8_t limit = OptionGroup(ogProgram)->GetByte("EV count");
  // Ages the older remembered texts of this element before the new one joins the list. With a
  // limit of 3, a text reaches Counter 3 when the third newer one arrives and goes, which leaves
  // three. Limits 0 and 1 both leave just the new text.
  for (std::uint16_t i = 0; i < list->GetCount();) {
    TKXDataObject& item = *EditorItemAt(*list, i);
    if (item.GetByte("Typ") == kEditorRememberedItem && item.GetByte("Konstrukce") == element &&
        ++item.GetByte("Counter") >= limit) {
      // The next item moves into the freed position, so the index stays; item must not be used
      // after this.
      list->Remove(&item);
      continue;
    }
    ++i;
  }
  // Ownership is given up only after Insert has returned, so an exception there still frees the
  // record.
  list->Insert(remembered.get());
  remembered.release();
}

TEditorVybaveni& EditorVybaveni() {
  static TEditorVybaveni catalogue;
  return catalogue;
}
